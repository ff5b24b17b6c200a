/*
 * Drives the splitter through its screen and checks how a stack is divided. The fixture opens the
 * screen, Feed drags units in by way of bag slot 0, and Amounts reads the three slots back as
 * custom input, half input and output. Cases compare such triples after a tap or drag, and look in
 * the bag for what the output could not take.
 */
#include "inventory/InventoryTest.h"
#include "inventory/StackManager.h"

namespace brindlecot {
namespace {

using testing::ElementsAre;

class SplitterTest : public InventoryTest {
protected:
    SplitterTest() { Open(); }

    void Feed(const char* slotId, std::string_view itemName, int amount) {
        Bag().Set(0, Units(itemName, amount));
        driver->Drag("bag.0", slotId);
        Run(0.15s);
    }

    static std::array<int, 3> Amounts() {
        // An empty slot may hold an amount below zero, which is read as 0 here.
        const auto at = [](int slot) { return std::max(0, Splitter()[slot].amount); };
        return {at(0), at(1), at(2)};
    }
};

TEST_F(SplitterTest, TheOutputFollowsTheSplitAmount) {
    Feed("split.custom", "Dirt", 10);
    EXPECT_THAT(Amounts(), ElementsAre(9, 0, 1));
    // The amount starts at 1, so ten units gave 9 and 1; three presses make it 4, hence 6 and 4.
    for (int press = 0; press < 3; ++press) driver->Tap("split.more");
    EXPECT_THAT(Amounts(), ElementsAre(6, 0, 4));
    driver->Tap("split.less");
    driver->Tap("split.custom");
    Run(0.15s);
    EXPECT_THAT(Amounts(), ElementsAre(7, 0, 3));
    EXPECT_EQ(TextOf("split.amount"), "3");
}

TEST_F(SplitterTest, TheCustomInputKeepsOneUnitAndTheAmountItsLimits) {
    driver->Tap("split.less");
    EXPECT_EQ(TextOf("split.amount"), "1");
    // The amount stops at 63 however often it is raised. With 63 units in, none would stay behind,
    // so nothing moves; the 64th lets 63 go out.
    for (int press = 0; press < 70; ++press) Screen().GetSplitter().IncreaseSplitAmount();
    Feed("split.custom", "Dirt", 63);
    EXPECT_THAT(Amounts(), ElementsAre(63, 0, 0));
    Feed("split.custom", "Dirt", 1);
    EXPECT_THAT(Amounts(), ElementsAre(1, 0, 63));
}

TEST_F(SplitterTest, HalvingSendsWhatTheOutputCannotHoldToTheBag) {
    Splitter().Set(StackManager::kOutput, Units("Dirt", kFullStack - 2));
    Feed("split.half", "Dirt", 9);
    // Of nine units four stay and five go out: two fill the output, three reach the bag.
    EXPECT_THAT(Amounts(), ElementsAre(0, 4, kFullStack));
    EXPECT_EQ(Count("Dirt"), 3);
}

// Closing the screen throws what the crafting output holds at the feet too.
TEST_F(SplitterTest, AForeignOutputGoesToTheBagAndClosingDropsTheRest) {
    Splitter().Set(StackManager::kOutput, Units("Sand", 7));
    Feed("split.half", "Dirt", 9);
    EXPECT_EQ(Count("Sand"), 7);
    EXPECT_THAT(Amounts(), ElementsAre(0, 4, 5));
    Output().Set(0, Units("Oak Planks", 4));
    driver->Tap("inventory.close");
    EXPECT_TRUE(Splitter().IsEmpty());
    EXPECT_TRUE(Output().IsEmpty());
    EXPECT_EQ(CountCarriedOrDropped("Dirt"), 9);
    EXPECT_EQ(CountCarriedOrDropped("Oak Planks"), 4);
}

// Joining it, the input's units would take on the output's metaData.
TEST_F(SplitterTest, AnOutputOfOtherMetaDataGoesToTheBagToo) {
    Splitter().Set(StackManager::kOutput, {&Item("Dirt"), 3, 5});
    Feed("split.half", "Dirt", 4);
    EXPECT_THAT(Splitter()[StackManager::kOutput], Stack("Dirt", 2));
    EXPECT_EQ(Splitter()[StackManager::kOutput].metaData, 0);
    EXPECT_EQ(Count("Dirt"), 3);
}

TEST_F(SplitterTest, TheSplitterGridForgetsAScreenThatIsGone) {
    Screen().GetObject().Destroy();
    driver->RunFrames(1);
    EXPECT_FALSE(GetInventory().GetSplitter().onUpdated);
}

}  // namespace
}  // namespace brindlecot
