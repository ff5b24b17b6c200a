/*
 * Places torches next to different neighbours and checks which side each one hangs on, how a key
 * turns it, and when it falls. The facing names the side of the support, and removing that support
 * drops the torch as an item. Side and Turn work on the torch at kAt, so one has to be placed
 * there first.
 */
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

// Hung from above, the torch is upside down; on a wall to its right, the wall torch is mirrored.
TEST_F(TorchTest, TheKeyGoesRoundTheSidesThatCanHoldItAndTheTorchIsTurnedToEach) {
    using enum FacingDirect;
    for (FacingDirect side : {UP, RIGHT, BACK}) Place("Stone", kAt.Toward(side));
    Place("Torch", kAt.Toward(LEFT));
    Place("Torch", kAt);
    // The torch on the left is no support and is passed over. The first row is the side taken on
    // placing, before a turn; the last shows that the round starts again at UP.
    const std::tuple<FacingDirect, float, float> turns[] = {
        {UP, 1, 180}, {RIGHT, -1, 0}, {BACK, 1, 0}, {UP, 1, 180}};
    for (const auto& [side, mirror, rotation] : turns) {
        EXPECT_EQ(Side(), side);
        const SceneObject& torch = BlockAt<Torch>(kAt).GetObject();
        EXPECT_EQ(torch.GetScale().x, mirror) << static_cast<int>(side);
        EXPECT_EQ(torch.GetRotation(), rotation) << static_cast<int>(side);
        Turn();
    }
}

TEST_F(TorchTest, ItFallsWithTheBlockItHangsOnAndNoOtherAlsoAfterAReload) {
    Place("Stone", kAt.Above());
    Place("Stone", kAt.Toward(FacingDirect::BACK));
    Place("Torch", kAt);
    // Turns the torch from the stone above to the one behind, so losing the upper stone must not
    // matter.
    Turn();
    GetWorld().RemoveTile(kAt.Above());
    SaveAndReload();
    EXPECT_EQ(NameAt(kAt), "Torch");

    GetWorld().RemoveTile(kAt.Toward(FacingDirect::BACK));
    Run(0.1s);
    EXPECT_EQ(NameAt(kAt), "");
    EXPECT_THAT(Drops(), ElementsAre(Stack("Torch", 1)));
}

TEST_F(TorchTest, OnTheOuterLayersItHangsInwardAndNeverOnATriggerBlock) {
    const Site front{{6, 4}, kFrontLayer};
    const Site back{{8, 4}, kBackLayer};
    // Layer numbers grow from front to back, so both stones lie inward of their torches.
    Place("Stone", Site{front.cell, front.layer + 1});
    Place("Stone", Site{back.cell, back.layer - 1});
    Place("Ladder", Cell{11, 4});
    for (const Site torch : {front, back, Site{{10, 4}}}) Place("Torch", torch);
    Settle();
    EXPECT_EQ(FacingAt(front), FacingDirect::BACK);
    EXPECT_EQ(FacingAt(back), FacingDirect::FRONT);
    EXPECT_EQ(FacingAt(Site{{10, 4}}), FacingDirect::NULL_);

    GetWorld().RemoveTile(Site{{11, 4}});
    Run(0.1s);
    EXPECT_EQ(NameAt(Cell{10, 4}), "Torch");
}

}  // namespace
}  // namespace brindlecot
