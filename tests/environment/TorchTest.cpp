#include "environment/Torch.h"
#include "support/GameTest.h"

namespace brindlecot {
namespace {

using testing::ElementsAre;

constexpr Site kAt{{6, 4}};

class TorchTest : public FlatWorldTest {
protected:
    static FacingDirect Side() { return FacingAt(kAt); }
    static void Turn() { EXPECT_FALSE(BlockAt<Torch>(kAt).Interact(Item("Turning Key"), 0)); }
};

TEST_F(TorchTest, TheKeyGoesRoundTheSidesThatCanHoldIt) {
    using enum FacingDirect;
    for (FacingDirect side : {UP, RIGHT, BACK}) Place("Stone", kAt.Toward(side));
    Place("Torch", kAt.Toward(LEFT));
    Place("Torch", kAt);
    for (FacingDirect side : {UP, RIGHT, BACK, UP}) {
        EXPECT_EQ(Side(), side);
        Turn();
    }
}

TEST_F(TorchTest, ItFallsWithTheBlockItHangsOnAndNoOtherAlsoAfterAReload) {
    Place("Stone", kAt.Above());
    Place("Stone", kAt.Toward(FacingDirect::BACK));
    Place("Torch", kAt);
    Turn();
    GetWorld().RemoveTile(kAt.Above());
    SaveAndReload();
    EXPECT_EQ(NameAt(kAt), "Torch");

    GetWorld().RemoveTile(kAt.Toward(FacingDirect::BACK));
    Run(0.1s);
    EXPECT_EQ(NameAt(kAt), "");
    EXPECT_THAT(Drops(), ElementsAre(Stack("Torch", 1)));
}

}  // namespace
}  // namespace brindlecot
