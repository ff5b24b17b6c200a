/*
 * Scrolls a column of fifty buttons by finger and by request. The rows record their clicks, so the
 * tests can tell a scroll from a tap.
 */
#include "support/WidgetTest.h"

namespace brindlecot {
namespace {

class ScrollViewTest : public WidgetTest {
protected:
    ScrollViewTest() {
        for (int row = 0; row < 50; ++row) {
            list.Add<Button>(fmt::format("row.{}", row), "Row", [this, row] { clicked.push_back(row); });
        }
    }

    void Swipe() {
        Down(0, {100, 300});
        // Five moves of 20 pixels, 100 in all. The list follows the whole distance, including the
        // part that first makes it a drag.
        for (const float y : {280.0f, 260.0f, 240.0f, 220.0f, 200.0f}) Move(0, {100, y});
    }

    ScrollView& scroll = canvas.Add<ScrollView>(Box(0, 0, 300, 320));
    Column& list = scroll.Add<Column>(0.0f);
    std::vector<int> clicked;
};

TEST_F(ScrollViewTest, AFlickGlidesToRestAndClicksNothing) {
    Swipe();
    EXPECT_EQ(scroll.GetScroll(), 100);
    Up(0);
    Run(3s);
    const float rest = scroll.GetScroll();
    Run(1s);
    EXPECT_GT(rest, 250);
    EXPECT_EQ(scroll.GetScroll(), rest);
    EXPECT_TRUE(clicked.empty());
}

TEST_F(ScrollViewTest, AFingerThatStoppedLeavesTheListWhereItIs) {
    Swipe();
    // Holding still lets the speed of the swipe run out, so lifting the finger starts no glide.
    Run(500ms);
    Up(0);
    Run(1s);
    EXPECT_EQ(scroll.GetScroll(), 100);
}

TEST_F(ScrollViewTest, ARowOutOfSightIsTouchedOnlyOnceRevealed) {
    // Row 7 begins at 7 * 64 = 448, below the 320 in view, so the tap has no effect.
    Tap("row.7");
    WidgetSystem::ScrollIntoView(*widgets.Find("row.49"));
    Tap("row.49");
    EXPECT_THAT(clicked, testing::ElementsAre(49));
    EXPECT_EQ(scroll.GetScroll(), 50 * 64 - 320);
    list.RemoveChildren();
    // The scroll position is brought back into range when the content shrinks.
    EXPECT_EQ(scroll.GetScroll(), 0);
}

}  // namespace

}  // namespace brindlecot
