/*
 * Gives, picks up and removes units through the inventory's own calls and checks which slots
 * change, then saves and loads the grids. Most checks depend on order: partial stacks come before
 * empty slots, and the bag pays before the toolbar. What finds no room lands on the ground, and
 * drops are counted after a frame has run. The last tests cover what a new world starts with and
 * how damaged records are read.
 */
#include "core/Stats.h"
#include "engine/graphics/SpriteRenderer.h"
#include "inventory/InventoryTest.h"
#include "inventory/blocks/Container.h"
#include "player/Player.h"
#include "player/character/CharacterRig.h"

namespace brindlecot {
namespace {

using testing::ElementsAre;
using GridTest = InventoryTest;

// The sprite of the first picture under the tool holder. The player must exist and the holder must
// have a child, as neither is checked.
const Sprite* InHand() {
    const SceneObject& picture = *Player::instance->GetRig().GetToolHolder().GetChildren().front();
    return picture.GetComponent<SpriteRenderer>()->GetSprite();
}

TEST_F(GridTest, AUnitJoinsTheLastPartialStackAndANewKindGoesToTheToolbarFirst) {
    Bag().Set(3, Units("Dirt", 5));
    Bag().Set(7, Units("Dirt", 5));
    // Slots 3 and 7 both have room, and the later one gets the unit. Sand has no stack to join, so
    // it opens one in the toolbar although the bag has space.
    Give("Dirt");
    Give("Sand", 2);
    EXPECT_THAT(Bag()[7], Stack("Dirt", 6));
    EXPECT_THAT(Toolbar()[0], Stack("Sand", 2));
    EXPECT_EQ(InHand(), Item("Sand").itemSprite) << "a stack opened in the selected slot is held at once";

    FillWithStone(Toolbar());
    Give("Gravel");
    EXPECT_THAT(Bag()[0], Stack("Gravel", 1));
}

TEST_F(GridTest, WhatAFullBagIsGivenOrPicksUpGoesToTheToolbarUntilThatIsFullToo) {
    FillWithStone(Bag());
    // A full bag does not refuse a pickup while the toolbar has a free slot; only with both full
    // does the call return false.
    EXPECT_TRUE(GetInventory().TryPickUp(Item("Sand"), 0));
    Give("Gravel", 2);
    EXPECT_THAT(Toolbar()[0], Stack("Sand", 1));
    EXPECT_THAT(Toolbar()[1], Stack("Gravel", 2));

    FillWithStone(Toolbar());
    EXPECT_FALSE(GetInventory().TryPickUp(Item("Sand"), 0));
    Give("Dirt", 2);
    driver->RunFrames(1);
    EXPECT_EQ(CountDropped("Dirt"), 2);
}

TEST_F(GridTest, AUnitForASlotThatHoldsAnotherKindFallsAtTheFeet) {
    Toolbar().Set(0, Units("Dirt", 5));
    // The unit is meant for slot 0 alone. The other toolbar slots are empty, yet it falls instead
    // of moving on to one of them.
    GetInventory().GetToolbar().AddItem(Item("Sand").itemID, 0, 0);
    driver->RunFrames(1);
    EXPECT_THAT(Toolbar()[0], Stack("Dirt", 5));
    EXPECT_EQ(CountDropped("Sand"), 1);
}

// A stack carried out of a chest that breaks meanwhile goes to the bag, as a stack dragged there would: not
// as a pickup. Showing the chest's window throws what the splitter and the output hold at the feet first.
TEST_F(GridTest, AStackPutBackFromABrokenChestIsNotPickedUp) {
    const int& pickedUp = CountTracked(Stats::kItemsPickedUp);
    Open();
    Place("Oak Chest", Cell{2, 2});
    Settle();
    ASSERT_TRUE(BlockAt<Container>(Cell{2, 2}).AddItem(Item("Stick"), FacingDirect::UP, 0));
    TapBlock({2, 2});
    Carry(0, "window.0", "window.4");
    // The chest goes while its stack is on the finger, so neither the slot it came from nor the
    // one below the finger is left to take it.
    GetWorld().RemoveTile({{2, 2}});
    Release(0);
    EXPECT_EQ(Count("Stick"), 1);
    EXPECT_EQ(pickedUp, 0);
    // Shows that the counter does move for units that are given, so the zero above means
    // something.
    Give("Dirt", 2);
    EXPECT_EQ(pickedUp, 2);
}

TEST_F(GridTest, UnitsAreTakenByExactKindFromTheBagBeforeTheToolbar) {
    const ItemBase& axe = Item("Stone Axe");
    Bag().Set(0, {&axe, 1, 7});
    // The wear has to match exactly: an axe with 7 left does not serve a request for 8.
    EXPECT_FALSE(GetInventory().GetBag().UseItem(axe.itemID, 8));

    Toolbar().Set(0, Units("Dirt", 5));
    Bag().Set(9, Units("Dirt", 2));
    // Three units are wanted: the bag gives its 2 and the toolbar the last one, from 5 down to 4.
    GetInventory().GetBag().UseMultipleItems(Item("Dirt").itemID, 3, 0, true);
    EXPECT_THAT(Bag()[9], IsEmptySlot());
    EXPECT_THAT(Toolbar()[0], Stack("Dirt", 4));
}

TEST_F(GridTest, RemovingAStackPrefersOneOfExactlyThatSize) {
    Bag().Set(0, Units("Dirt", 8));
    Bag().Set(1, Units("Dirt", 5));
    Bag().Set(2, Units("Dirt", 9));
    // Slot 0 could pay as well, but slot 1 holds exactly 5 and is emptied whole.
    GetInventory().GetBag().RemoveItemStack(Item("Dirt").itemID, 5, 0);
    EXPECT_THAT(StacksIn(Bag().GetItems()), ElementsAre(Stack("Dirt", 8), Stack("Dirt", 9)));
    // No stack of exactly 5 is left, so the first that is large enough pays: 8 - 5 = 3.
    GetInventory().GetBag().RemoveItemStack(Item("Dirt").itemID, 5, 0);
    EXPECT_THAT(StacksIn(Bag().GetItems()), ElementsAre(Stack("Dirt", 3), Stack("Dirt", 9)));
}

TEST_F(GridTest, OnlyANewSurvivalWorldStartsWithTorches) {
    EXPECT_EQ(Count("Torch"), 0);
    StartNewCreativeWorld();
    EXPECT_EQ(Count("Torch"), 0);
    StartNewSurvivalWorld();
    // Loading the world again must not hand out the torches a second time; there would be six.
    SaveAndReload();
    EXPECT_THAT(StacksIn(Bag().GetItems()), ElementsAre(Stack("Torch", 3)));
}

TEST_F(GridTest, EveryGridComesBackAsItWasEvenWhenSavedAgainAtOnce) {
    Toolbar().Set(8, {&Item("Stone Axe"), 1, 7});
    // More than the 99 a merge fills up to, so a load that cut stacks to the limit would show
    // here.
    Bag().Set(23, Units("Dirt", 200));
    Output().Set(0, Units("Sand", 4));
    Splitter().Set(1, Units("Gravel", 9));
    // Starts a load that the next call saves over at once, so the grids must be complete even in a
    // save made that early.
    SaveAndBeginReload();
    SaveAndReload();
    EXPECT_EQ(Toolbar()[8].metaData, 7);
    EXPECT_THAT(Bag()[23], Stack("Dirt", 200));
    EXPECT_THAT(Output()[0], Stack("Sand", 4));
    EXPECT_THAT(Splitter()[1], Stack("Gravel", 9));
    EXPECT_EQ(ActiveSave().SavedInventories["Toolbar"].inventoryItems[0], InventoryData{});
}

TEST_F(GridTest, ADamagedRecordLosesNothingThatIsKnown) {
    const int dirt = Item("Dirt").itemID;
    SavedList world = FlatWorld();
    world.SavedInventories.Erase("Toolbar");
    // The entry with id 9999 and the one with amount 0 yield nothing. The third keeps its 3 Dirt,
    // with the metaData of -1 read as 0.
    world.SavedInventories["Main"].inventoryItems = {{9999, 4, 0}, {dirt, 0, 0}, {dirt, 3, -1}};
    // These 5 Dirt end up in the bag on top of the 3, giving 8. They can share a stack only
    // because the -1 has become 0.
    world.SavedInventories["CraftingInventory"].inventoryItems = {{}, {dirt, 5, 0}};
    StartWorld(world);
    EXPECT_THAT(StacksIn(Bag().GetItems()), ElementsAre(Stack("Dirt", 8)));
    EXPECT_EQ(Bag()[2].metaData, 0);
}

}  // namespace
}  // namespace brindlecot
