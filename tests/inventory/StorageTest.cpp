/*
 * Checks chests and the bin from three sides: the window a player drags in, the pipes that push
 * and pull, and the save file. The fixture places one chest, Push feeds it as a pipe would, and
 * Carry leaves a stack hanging on a finger until Release. Many cases change the chest, or save it,
 * while a stack is lifted, then count units to see that none was doubled or lost.
 */
#include "engine/widgets/Button.h"
#include "inventory/InventoryTest.h"
#include "inventory/blocks/Container.h"

namespace brindlecot {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr Cell kChest{2, 2};

// Stands in for a pipe on both sides of a chest: it counts the calls about free space and keeps
// the directions passed with the calls about items.
struct WaitingPipe : Tracked, IItemPusher, IItemPuller {
    void SpaceAdded() override { ++toldOfSpace; }
    void ItemAdded(FacingDirect key) override { toldOfItems.push_back(key); }

    int toldOfSpace = 0;
    std::vector<FacingDirect> toldOfItems;
};

class StorageTest : public InventoryTest {
protected:
    StorageTest() {
        Place("Oak Chest", kChest);
        Settle();
    }

    static Container& Chest() { return BlockAt<Container>(kChest); }

    // Adds unit by unit, so the chest chooses the slots itself. A refused unit fails the test but
    // leaves only this helper, not the calling test.
    static void Push(std::string_view itemName, int units) {
        for (int unit = 0; unit < units; ++unit)
            ASSERT_TRUE(Chest().AddItem(Item(itemName), FacingDirect::UP, 0));
    }
};

TEST_F(StorageTest, WhatIsPutIntoAChestIsThereAfterAReload) {
    Bag().Set(0, Units("Sand", 5));
    TapBlock(kChest);
    Push("Dirt", 2);
    driver->Drag("bag.0", "window.3");
    EXPECT_EQ(TextOf("window.title"), "Oak Chest");
    EXPECT_EQ(TextOf("window.0"), "2");
    SaveAndReload();
    EXPECT_THAT(Chest().GetItems()[0], Stack("Dirt", 2));
    EXPECT_THAT(Chest().GetItems()[3], Stack("Sand", 5));
}

TEST_F(StorageTest, NoTabStandsChosenWhileTheChestsWindowIsShown) {
    const auto chosen = [this] {
        // A frame has to pass before the buttons show the new choice. The ids are joined, so two
        // tabs chosen at once would fail the comparison as well.
        driver->RunFrames(1);
        std::string tabs;
        for (const WidgetInfo& widget : driver->GetWidgets()) {
            if (widget.id.starts_with("page.") && dynamic_cast<const Button&>(*widget.widget).IsSelected())
                tabs += widget.id;
        }
        return tabs;
    };
    TapBlock(kChest);
    EXPECT_EQ(chosen(), "");
    driver->Tap("page.guide");
    EXPECT_EQ(chosen(), "page.guide");
    TapBlock(kChest);
    EXPECT_EQ(chosen(), "");
    driver->Tap("page.crafting");
    EXPECT_EQ(chosen(), "page.crafting");
}

TEST_F(StorageTest, PipesHearOfItemsAndOfSpace) {
    WaitingPipe pipe;
    Chest().AddPusher(pipe);
    // Registered twice on purpose: the single call counted below shows that the second
    // registration adds nothing.
    Chest().AddPusher(pipe);
    Chest().AddOutput(pipe, FacingDirect::LEFT);
    Push("Dirt", 1);
    EXPECT_THAT(pipe.toldOfItems, ElementsAre(FacingDirect::LEFT));
    // The unit was pushed with 0 as its last argument, so a request with 1 finds no match. It must
    // not report space either, or the count below would be 2.
    EXPECT_FALSE(Chest().TakeItem(Item("Dirt"), 1));
    EXPECT_TRUE(Chest().TakeItem(Item("Dirt"), 0));
    EXPECT_EQ(pipe.toldOfSpace, 1);

    // One full stack for each slot leaves no room, so the next unit is refused. Emptying a slot by
    // hand in the window then has to tell the pipe just as TakeItem did.
    Push("Dirt", kFullStack * static_cast<int>(Chest().GetItems().size()));
    EXPECT_FALSE(Chest().AddItem(Item("Dirt"), FacingDirect::UP, 0));
    TapBlock(kChest);
    driver->Drag("window.0", "bag.0");
    EXPECT_EQ(pipe.toldOfSpace, 2);
}

TEST_F(StorageTest, AChestRemovedUnderTheFingerClosesItsWindowAndKeepsEachUnitOnce) {
    Push("Dirt", 3);
    Push("Sand", 5);
    TapBlock(kChest);
    Carry(0, "window.0", "window.4");
    // The Dirt is on the finger when its chest goes. It must end up with the player, while the
    // Sand still in the chest falls to the ground.
    GetWorld().RemoveTile({kChest});
    Release(0);
    EXPECT_FALSE(driver->IsShown("window"));
    EXPECT_TRUE(driver->IsShown("craft"));
    EXPECT_EQ(Count("Dirt"), 3);
    EXPECT_THAT(Drops(), ElementsAre(Stack("Sand", 5)));
}

// The chest's own block stops the climb of the kinds after the first, as a ceiling would.
TEST_F(StorageTest, ABrokenChestSpillsOneObjectOfEachKind) {
    for (int stack = 0; stack < 3; ++stack) {
        Push("Dirt", kFullStack);
        Push("Sand", kFullStack);
    }
    GetWorld().RemoveTile({kChest});
    Run(0.1s);
    // Three stacks of a kind fall as one object, so a dropped stack may exceed kFullStack.
    EXPECT_THAT(Drops(), UnorderedElementsAre(Stack("Dirt", 3 * kFullStack), Stack("Sand", 3 * kFullStack)));
}

// However full the player's own slots are, while its slot stays free. The chest's record is lent the stack
// only while the file is written, so a stack later put down elsewhere is not saved twice.
TEST_F(StorageTest, AStackLiftedFromAChestIsSavedInItsSlot) {
    // With no free slot on the player, the lifted stack can be kept only by the chest.
    FillWithStone(Bag());
    FillWithStone(Toolbar());
    Push("Dirt", 3);
    TapBlock(kChest);
    Carry(0, "window.0", "window.4");
    SaveAndReload();
    EXPECT_THAT(Chest().GetItems()[0], Stack("Dirt", 3));
    EXPECT_THAT(Drops(), IsEmpty());

    TapBlock(kChest);
    Carry(0, "window.0", "window.4");
    // Saved once while lifted from slot 0 and again after landing in slot 4. If the first save had
    // left its mark in the chest's record, the stack would come back in both slots.
    driver->Save();
    Release(0);
    SaveAndReload();
    EXPECT_THAT(StacksIn(Chest().GetItems()), ElementsAre(Stack("Dirt", 3)));
    EXPECT_THAT(Chest().GetItems()[4], Stack("Dirt", 3));
}

// A pipe may fill the slot while the finger is away: the slot's record then holds the pipe's units, which
// the lifted stack must not take the place of.
TEST_F(StorageTest, AStackLiftedFromASlotThatAPipeRefillsJoinsItAndIsSavedBesideIt) {
    Push("Dirt", 3);
    TapBlock(kChest);
    // The title is no slot, so letting go there sends the stack back to where it came from: 3
    // lifted units join the 1 pushed meanwhile.
    Carry(0, "window.0", "window.title");
    Push("Dirt", 1);
    Release(0);
    EXPECT_THAT(StacksIn(Chest().GetItems()), ElementsAre(Stack("Dirt", 4)));

    Carry(0, "window.0", "window.title");
    Push("Dirt", 1);
    SaveAndReload();
    // Five units exist by now. The pipe's one keeps slot 0, and the four on the finger are saved
    // outside the chest.
    EXPECT_THAT(Chest().GetItems()[0], Stack("Dirt", 1));
    EXPECT_EQ(CountCarriedOrDropped("Dirt"), 4);
}

TEST_F(StorageTest, StacksSavedBeyondTheLastSlotTakeEmptyOnesOrFallOut) {
    const int slots = static_cast<int>(Chest().GetItems().size());
    SavedList world = FlatWorld();
    world.savableBlocks.baseBlockDictionary[kMainLayer].Set(kChest, "Oak Chest");
    SavedSlots& saved = world.savableBlocks.containerDictionary[kMainLayer].FindOrAdd(kChest).items;
    // Two records more than there are slots, each of 2 Dirt. The unknown id in the second record
    // leaves slot 1 empty, so one surplus stack moves in there and the other falls out.
    saved.assign(static_cast<std::size_t>(slots) + 2, {Item("Dirt").itemID, 2, -1});
    saved[1].itemID = 9999;
    StartWorld(world);
    Settle();
    EXPECT_THAT(Chest().GetItems(), testing::Each(Units("Dirt", 2)));
    EXPECT_THAT(Drops(), ElementsAre(Stack("Dirt", 2)));
}

TEST_F(StorageTest, TheBinDestroysWhatIsDroppedIntoIt) {
    Place("Bin", Cell{4, 2});
    Settle();
    Bag().Set(0, Units("Sand", 5));
    TapBlock({4, 2});
    driver->Drag("bag.0", "window.0");
    // Dragging back out of the bin must bring nothing, so the count covers the ground as well as
    // the player.
    driver->Drag("window.0", "bag.0");
    driver->Tap("inventory.close");
    EXPECT_EQ(CountCarriedOrDropped("Sand"), 0);
}

}  // namespace
}  // namespace brindlecot
