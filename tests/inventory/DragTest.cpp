/*
 * Drags stacks between slots with one or two fingers and checks where each stack ends up. A press
 * lifts the stack off its slot, a move carries it, and a release drops it on the target or sends
 * it back. Carry leaves a finger down, so a test can fill the old slot, save, close the screen or
 * take the focus away before it releases.
 */
#include "inventory/InventoryTest.h"

namespace brindlecot {
namespace {

using testing::ElementsAre;
using DragTest = InventoryTest;

TEST_F(DragTest, WithTheScreenClosedAPressOnlySelectsTheSlot) {
    Toolbar().Set(4, Units("Dirt", 5));
    driver->Drag("toolbar.4", "toolbar.6");
    EXPECT_THAT(GetInventory().GetHeld(), Stack("Dirt", 5));
    // The slot that was pressed counts, not the one the finger was over when it lifted.
    EXPECT_EQ(GetInventory().GetActiveSlot(), 4);
}

// The wear is shown down to the tool's last use.
TEST_F(DragTest, APressShowsTheTooltipUntilTheStackIsBack) {
    const ItemBase& axe = Item("Stone Axe");
    Open();
    for (const float wear : {7.0f, 1.0f}) {
        Bag().Set(2, {&axe, 1, wear});
        driver->Down(0, "bag.2");
        driver->RunFrames(1);
        EXPECT_EQ(TextOf("tooltip.name"), "Stone Axe");
        EXPECT_EQ(TextOf("tooltip.text"), axe.description);
        // A stack's metaData is the wear left, while the item's own metaData is the full
        // durability.
        EXPECT_EQ(TextOf("tooltip.durability"), fmt::format("Durability: {}/{}", wear, axe.metaData));
        Release(0);
        EXPECT_FALSE(driver->IsShown("tooltip"));
        EXPECT_THAT(Bag()[2], Stack("Stone Axe", 1));
    }
}

TEST_F(DragTest, StacksMoveSwapAndReturn) {
    Bag().Set(2, Units("Dirt", 30));
    Toolbar().Set(5, Units("Sand", 3));
    Open();
    driver->Drag("bag.2", "toolbar.5");
    EXPECT_THAT(Bag()[2], Stack("Sand", 3));
    driver->Drag("toolbar.5", "bag.9");
    // A tab is not a slot, so the stack returns to bag.9, where it was lifted.
    driver->Drag("bag.9", "tab.TOOLS");
    EXPECT_THAT(Bag()[9], Stack("Dirt", 30));
    EXPECT_EQ(TextOf("bag.9"), "30");
    EXPECT_TRUE(Toolbar().IsEmpty());
}

TEST_F(DragTest, AMergeFillsTheTargetAndLeavesTheRestInItsGrid) {
    Open();
    // Thirty are dropped on each amount, and a merge fills up to 99. 69 takes them all, 85 takes
    // 14 and leaves 16, and 120, already above the limit, keeps its size and takes none.
    for (const auto& [present, merged, rest] :
         {std::array{20, 50, 0}, {69, 99, 0}, {85, 99, 16}, {120, 120, 30}}) {
        Toolbar().Clear();
        Bag().Set(0, Units("Dirt", 30));
        Toolbar().Set(5, Units("Dirt", present));
        driver->Drag("bag.0", "toolbar.5");
        EXPECT_THAT(Toolbar()[5], Stack("Dirt", merged));
        EXPECT_EQ(Count("Dirt"), merged + rest);
        // With the bag empty, what did not fit must be in another toolbar slot and not back in
        // bag.0. That is also why the toolbar is cleared in each round.
        EXPECT_TRUE(Bag().IsEmpty());
    }
}

// Each tool is a stack full on its own, so the dropped one finds a place of its own and keeps its wear.
TEST_F(DragTest, AToolDroppedOnAToolOfItsKindKeepsItsWearBesideIt) {
    const ItemBase& axe = Item("Stone Axe");
    // Leaves the bag as the only grid with room, so the displaced axe has to turn up there.
    FillWithStone(Toolbar());
    Bag().Set(2, {&axe, 1, 7});
    Bag().Set(5, {&axe, 1, 3});
    Open();
    driver->Drag("bag.2", "bag.5");
    EXPECT_EQ(Bag()[5], (ItemAndAmount{&axe, 1, 3}));
    // The first empty slot takes it, not slot 2, from which it was dragged.
    EXPECT_EQ(Bag()[0], (ItemAndAmount{&axe, 1, 7}));
    EXPECT_TRUE(Bag()[2].IsEmpty());
}

TEST_F(DragTest, AStackWhoseSlotAnotherFingerHasFilledFallsOrJoinsIt) {
    Bag().Set(0, Units("Dirt", 10));
    Bag().Set(1, Units("Sand", 4));
    Bag().Set(2, Units("Sand", 5));
    Open();
    // Finger 0 lifts the Dirt, which empties bag.0, and finger 1 then drops Sand there. When
    // finger 0 lets go over a tab, its old slot holds another kind and the Dirt falls.
    Carry(0, "bag.0", "tab.TOOLS");
    Carry(1, "bag.1", "bag.0");
    Release(1);
    Release(0);
    // The player picks up at once what falls.
    EXPECT_EQ(CountDropped("Dirt") + CountIn(Toolbar().GetItems(), "Dirt"), 10);

    // The same crossing with one kind: the 4 on finger 0 go back to a slot that now holds 5, and
    // join it to make 9.
    Carry(0, "bag.0", "tab.TOOLS");
    Carry(1, "bag.2", "bag.0");
    Release(1);
    Release(0);
    EXPECT_THAT(StacksIn(Bag().GetItems()), ElementsAre(Stack("Sand", 9)));
}

TEST_F(DragTest, StacksUnderTheFingersAreInTheSaveEvenWithNoSlotLeft) {
    FillWithStone(Bag());
    Bag().Set(5, Units("Dirt", 10));
    Bag().Set(6, Units("Sand", 4));
    Open();
    Carry(0, "bag.5", "tab.TOOLS");
    Carry(1, "bag.6", "tab.BASE");
    // Takes the slot the Sand came from, in a bag that is otherwise full, while the Dirt can still
    // return to slot 5.
    Bag().Set(6, Units("Gravel"));
    // The Sand is saved after the last slot, and saved so again before the load has found room for it.
    SaveAndBeginReload();
    SaveAndReload();
    EXPECT_THAT(Bag()[5], Stack("Dirt", 10));
    // Where the Sand ends up depends on the room there is, so only its total is checked.
    EXPECT_EQ(CountCarriedOrDropped("Sand"), 4);
    EXPECT_EQ(CountCarriedOrDropped("Gravel"), 1);
}

TEST_F(DragTest, ClosingTheScreenOrLosingFocusPutsAPressedStackBack) {
    Bag().Set(0, Units("Dirt", 10));
    Open();
    // A press without a move: losing focus must put this stack back at once, and the release
    // further down then has nothing left to drop.
    driver->Down(0, "bag.0");
    driver->RunFrames(1);
    driver->Blur();
    EXPECT_THAT(Bag()[0], Stack("Dirt", 10));
    Release(0);

    // One that is being dragged stays on the finger.
    Carry(1, "bag.0", "bag.3");
    driver->Blur();
    Release(1);
    EXPECT_THAT(Bag()[3], Stack("Dirt", 10));

    Carry(1, "bag.3", "toolbar.0");
    ASSERT_TRUE(Bag().IsEmpty());
    driver->Tap("inventory.close");
    // The finger was over toolbar.0 when the screen closed. The stack is already back in bag.3, so
    // this release must not place it a second time.
    Release(1);
    EXPECT_THAT(Bag()[3], Stack("Dirt", 10));
    EXPECT_EQ(Count("Dirt"), 10);
}

}  // namespace
}  // namespace brindlecot
