#include "engine/widgets/WidgetSystem.h"
#include "inventory/InventoryTest.h"
#include "inventory/widgets/Tooltip.h"

namespace brindlecot {
namespace {

class LayoutTest : public InventoryTest {
protected:
    void ExpectAllFits() const {
        const float finger = Theme::kTouchSize * GetEngine().GetWidgets().GetScale();
        const Rect screen{0, 0, static_cast<float>(config.width), static_cast<float>(config.height)};
        for (const WidgetInfo& widget : driver->GetWidgets()) {
            EXPECT_FALSE(widget.overflows) << widget.id << ": " << widget.text;
            if (!widget.touchable || widget.id.starts_with("recipe.") || widget.id.starts_with("item."))
                continue;
            EXPECT_GE(std::min(widget.pixels.w, widget.pixels.h), finger - 1) << widget.id;
            EXPECT_TRUE(screen.Contains(widget.pixels.Min()) && screen.Grown(1).Contains(widget.pixels.Max()))
                << widget.id;
        }
    }
};

TEST_F(LayoutTest, EverythingFitsAFingerAndTheScreenInEveryShape) {
    for (int width : {960, 1280, 1680}) {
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
        Screen().GetTooltip().Activate(*item, item->metaData);
        ExpectAllFits();
    }
}

}  // namespace
}  // namespace brindlecot
