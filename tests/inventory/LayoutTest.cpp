/*
 * Runs a search for layout faults over the inventory screen and expects an empty result, at three
 * widths and with each item's tooltip.
 */
#include "inventory/InventoryTest.h"
#include "inventory/widgets/Tooltip.h"
#include "support/ScreenCheck.h"

namespace brindlecot {
namespace {

class LayoutTest : public InventoryTest {
protected:
    static void ExpectAllFits() { EXPECT_THAT(FindScreenFaults(), testing::IsEmpty()); }
};

TEST_F(LayoutTest, EverythingFitsAFingerAndTheScreenInEveryShape) {
    for (int width : {960, 1280, 1680}) {
        // Set before the world starts, so each round builds its screen at the new width.
        config.width = width;
        StartFlatWorld(true);
        Place("Diamond Chest", Cell{2, 2});
        Open();
        Settle();
        ExpectAllFits();
        Screen().OpenFromBench();
        for (const char* id : {"tab.POWEREDMACHINE", "recipe.basic_auto_crafter", "ingredient.0"})
            driver->Tap(id);
        ExpectAllFits();
        TapBlock({2, 2});
        ExpectAllFits();
    }
}

TEST_F(LayoutTest, TheTooltipHasRoomForEveryDescription) {
    Open();
    for (const ItemBase* item : GetData().ReturnAllItems()) {
        // Passing the item's own metaData shows a tool at full durability.
        Screen().GetTooltip().Activate(*item, item->metaData);
        ExpectAllFits();
    }
}

}  // namespace
}  // namespace brindlecot
