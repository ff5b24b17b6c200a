/*
 * Lays out widgets in boxes of known size and compares the resulting rectangles. Rectangles are
 * asked for straight after a change, without running a frame, so the layout must bring itself up
 * to date when it is read.
 */
#include "engine/graphics/Graphics.h"
#include "support/WidgetTest.h"

namespace brindlecot {
namespace {

using LayoutTest = WidgetTest;

TEST_F(LayoutTest, AnchoredWidgetsKeepToTheirCornerOnEveryScreenShape) {
    const auto& corner = canvas.Add(Place::At(Align::BottomRight, {-10, -10}, {100, 50}));
    for (const auto& [screen, scale] : {std::pair{Vec2{640, 480}, 0.5f}, {{3360, 1440}, 2.0f}}) {
        engine.GetGraphics().SetScreenSize(screen);
        // On the small screen the corner lies at 640 - 110 * 0.5 = 585 and 480 - 60 * 0.5 = 450.
        // Margin and size both scale.
        EXPECT_EQ(widgets.ToPixels(corner.GetRect()),
                  Rect::Between(screen - Vec2{110, 60} * scale, screen - Vec2{10, 10} * scale));
    }
}

TEST_F(LayoutTest, StretchingChildrenShareWhatARowHasLeft) {
    auto& row = canvas.Add<Row>(Box(0, 0, 520, 80), 10.0f);
    auto& fixed = row.Add(Place::Size(100, 40));
    const auto& first = row.Add();
    const auto& second = row.Add();
    EXPECT_EQ(fixed.GetRect(), (Rect{0, 20, 100, 40}));
    // The row has 520 - 100 - 2 * 10 = 400 left, 200 for each stretching child, and the second
    // starts at 100 + 10 + 200 + 10 = 320.
    EXPECT_EQ(second.GetRect(), (Rect{320, 0, 200, 80}));
    fixed.SetVisible(false);
    // A hidden child gives up its gap too: (520 - 10) / 2 = 255.
    EXPECT_EQ(first.GetRect(), (Rect{0, 0, 255, 80}));

    // Reversed, as for a script that runs from the right, the first child leads from the right.
    row.SetReversed(true);
    EXPECT_EQ(first.GetRect(), (Rect{265, 0, 255, 80}));
    EXPECT_EQ(second.GetRect(), (Rect{0, 0, 255, 80}));
}

TEST_F(LayoutTest, AGridWrapsAndIsAsTallAsItsRows) {
    auto& grid = canvas.Add<GridLayout>(Box(0, 0, 170, kFit), 0, Vec2{50, 40}, 10.0f);
    for (int i = 0; i < 4; ++i) grid.Add();
    // Three cells and two gaps fill the width exactly, 3 * 50 + 2 * 10 = 170, so the fourth starts
    // a new row and the height becomes 2 * 40 + 10 = 90.
    EXPECT_EQ(grid.GetChildren()[3]->GetRect(), (Rect{0, 50, 50, 40}));
    EXPECT_EQ(grid.GetRect().h, 90);
}

TEST_F(LayoutTest, AFittedDialogGrowsWithALongerTranslation) {
    auto& dialog = canvas.Add<Dialog>("note", "Note", Vec2{400, kFit});
    const auto& label = dialog.GetBody().Add<Column>().Add<Label>(Place::Height(kFit), Tr("Day {0}", 7));
    const float before = dialog.GetFrame().GetRect().h;
    // The label holds the text's key and its argument, so a new translator changes words that are
    // already on screen.
    widgets.SetTranslator(
        [](const std::string&) { return "Es ist schon wieder ein neuer Tag, der {0}. seit Beginn"; });
    EXPECT_THAT(label.GetText(), testing::HasSubstr("der 7."));
    EXPECT_GT(dialog.GetFrame().GetRect().h, before);
    EXPECT_FALSE(label.Overflows());
}

}  // namespace

}  // namespace brindlecot
