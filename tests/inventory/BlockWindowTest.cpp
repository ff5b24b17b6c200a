/*
 * Shows the window of a made-up block on the inventory screen, drives it with simulated fingers
 * and reads back what reached the block. Workshop lays the window out and owns what lies behind
 * it: two stores, a chosen item, an energy reading and two counters. The window reads them through
 * callbacks, so a test can change a field, run a frame and look at the text on screen.
 */
#include "inventory/InventoryTest.h"

namespace brindlecot {
namespace {

/// Shows one of everything.
struct Workshop : Component, IAltUI {
    void BuildWindow(BlockWindow& window) override {
        window.SetTitle("Workshop");
        const WindowArea work = window.GetBody().AddRow();
        work.AddChoice(
            "window.choice", [this]() -> const ItemBase& { return *chosen; },
            [this](const ItemBase& item) { chosen = &item; }, "Blueprint");
        work.AddColumn().AddSlot(inputs, 0, "Input").AddFire([] { return 0.6f; }).AddSlot(inputs, 1, "Fuel");
        work.AddArrow([] { return 0.5f; }).AddSlots(outputs, "Output", 2);
        window.GetBody()
            .AddEnergy([this] { return energy; }, 500)
            .AddLiquid([] { return 2500.0f; }, 4000, [] { return LiquidType::LAVA; });
    }
    void ItemsUpdated() override { ++edits; }
    void UiClosed() override { ++closings; }

    SlotStore inputs{2};
    SlotStore outputs{4};
    // Never null: the window dereferences it to draw the choice slot, and no choice is the empty
    // item.
    const ItemBase* chosen = &ItemBase::Empty();
    float energy = 120.4f;
    int edits = 0;
    int closings = 0;
};

class BlockWindowTest : public InventoryTest {
protected:
    BlockWindowTest() {
        Bag().Set(0, Units("Sand", 5));
        Screen().ShowWindow(workshop);
        driver->RunFrames(1);
    }

    // Initialised before the constructor body runs, which is why the body can already hand it to
    // ShowWindow.
    Workshop& workshop = Screen().GetObject().AddComponent<Workshop>();
};

TEST_F(BlockWindowTest, SlotsCountOnFromStoreToStoreAndTheOwnerHearsOfEditsAndOfTheClosing) {
    // The two inputs are window.0 and window.1, so outputs begins at window.2 and window.3 is
    // outputs[1].
    driver->Drag("bag.0", "window.3");
    EXPECT_THAT(workshop.outputs[1], Stack("Sand", 5));
    EXPECT_EQ(workshop.edits, 1);
    driver->Tap("inventory.close");
    Open();
    EXPECT_EQ(workshop.closings, 1);
    EXPECT_TRUE(driver->IsShown("craft"));
}

TEST_F(BlockWindowTest, GaugesFollowTheirReadings) {
    EXPECT_EQ(TextOf("window.energy"), "120/500BF");
    EXPECT_EQ(TextOf("window.liquid"), "2500/4000MB");
    // Readings are rounded to the nearest unit: 120.4 showed as 120, and 499.7 has to show as 500.
    workshop.energy = 499.7f;
    driver->RunFrames(1);
    EXPECT_EQ(TextOf("window.energy"), "500/500BF");
}

TEST_F(BlockWindowTest, AChoiceSlotNamesAnItemWithoutTakingItUntilItIsTapped) {
    driver->Drag("bag.0", "window.choice");
    EXPECT_EQ(workshop.chosen, &Item("Sand"));
    EXPECT_THAT(Bag()[0], Stack("Sand", 5));
    driver->Tap("window.choice");
    EXPECT_TRUE(workshop.chosen->IsEmpty());
}

}  // namespace
}  // namespace brindlecot
