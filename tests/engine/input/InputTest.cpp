/*
 * Feeds raw finger, key and wheel events to the input and checks what the widgets and the list of
 * touches make of them. Events are queued and take effect as frames run, so a test sends them
 * first and then runs frames. A key bound to a button works through a touch of its own, which is
 * why covering or moving the button matters to keys as well.
 */
#include "support/WidgetTest.h"

namespace brindlecot {
namespace {

using InputTest = WidgetTest;

// Both taps use finger 3 and arrive before a frame runs. The four events are spread over four
// frames, one phase in each, and the fifth frame is empty.
TEST_F(InputTest, TapsQuickerThanAFrameAreAllSeenInOrder) {
    for (const float x : {10.0f, 20.0f}) {
        input.FingerDown(3, {x, 5});
        input.FingerUp(3);
    }
    for (const float x : {10.0f, 20.0f}) {
        for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
            RunFrames(1);
            ASSERT_EQ(input.GetTouches().size(), 1U);
            EXPECT_EQ(input.GetTouches()[0].phase, phase);
            EXPECT_EQ(input.GetTouches()[0].position.x, x);
        }
    }
    RunFrames(1);
    EXPECT_TRUE(input.GetTouches().empty());
}

TEST_F(InputTest, TheMovesOfOneFrameAddUp) {
    Down(0, {10, 10});
    input.FingerMove(0, {15, 10});
    Move(0, {30, 20});
    // Measured from (10, 10) to (30, 20). The last step alone would give (15, 10).
    EXPECT_EQ(input.GetTouches()[0].delta, (Vec2{20, 10}));
    RunFrames(1);
    EXPECT_EQ(input.GetTouches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(input.GetTouches()[0].delta, Vec2{});
}

TEST_F(InputTest, AKeyHoldsItsButtonUnlessTextIsTypedOrTheButtonIsCovered) {
    auto& left = canvas.Add<Button>(Box(0, 0), "left", "Left");
    left.BindKey(KeyCode::Left);
    const auto keyHoldsButton = [&] {
        input.KeyDown(KeyCode::Left);
        RunFrames(1);
        // The pressed state is tested first, because the list of touches may be empty when the key
        // was ignored.
        const bool held = left.IsPressed() && input.GetTouches()[0].fromKey;
        input.KeyUp(KeyCode::Left);
        // Lets the release go through, so that the next call starts with nothing held.
        RunFrames(2);
        return held;
    };
    EXPECT_TRUE(keyHoldsButton());

    auto& field = canvas.Add<TextField>(Box(200, 0), "name");
    // Puts the field in typing mode, in which keys belong to the text.
    Tap("name");
    EXPECT_FALSE(keyHoldsButton());
    field.Remove();
    RunFrames(1);
    EXPECT_TRUE(keyHoldsButton());

    canvas.Add<Dialog>("dialog", "Title", Vec2{400, 300});
    EXPECT_FALSE(keyHoldsButton());
}

TEST_F(InputTest, TwoKeysOfOneCodeHoldTheButtonUntilBothAreReleased) {
    auto& jump = canvas.Add<Button>(Box(0, 0), "jump", "Jump");
    jump.BindKey(KeyCode::Up);
    input.KeyDown(KeyCode::Up);
    input.KeyDown(KeyCode::Up);
    RunFrames(1);
    // Presses are counted: two downs and one up still leave one key holding the button.
    input.KeyUp(KeyCode::Up);
    RunFrames(2);
    EXPECT_TRUE(jump.IsPressed());
    input.KeyUp(KeyCode::Up);
    RunFrames(2);
    EXPECT_FALSE(jump.IsPressed());
}

// A resized window lays its buttons out anew while a key is held.
TEST_F(InputTest, AHeldKeyFollowsItsButtonWhenItMovesAndClicksItAtTheEnd) {
    int clicks = 0;
    // In a list long enough to scroll, which a drag would move.
    auto& scroll = canvas.Add<ScrollView>(Box(0, 0, 1000, 700));
    auto& right = scroll.Add<Button>(Box(0, 0), "right", "Right", [&clicks] { ++clicks; });
    // Content 3000 high in a view of 700 gives the list room to scroll.
    scroll.Add(Place::At(Align::TopLeft, {0, 0}, {10, 3000}));
    right.BindKey(KeyCode::Right);
    input.KeyDown(KeyCode::Right);
    RunFrames(1);
    // The key's touch has to jump along with the button. If the jump counted as a drag, the list
    // would take the touch over and the click would be lost.
    right.SetPlace(Box(600, 300));
    RunFrames(2);
    EXPECT_TRUE(right.IsPressed());
    input.KeyUp(KeyCode::Right);
    RunFrames(2);
    EXPECT_FALSE(right.IsPressed());
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, TheWheelScrollsAListUnderThePointerAndPinchesElsewhere) {
    auto& scroll = canvas.Add<ScrollView>(Box(0, 0));
    scroll.Add(Place::Height(1000));
    for (const bool overList : {true, false}) {
        const float before = scroll.GetScroll();
        input.Hover({overList ? 50.0f : 500.0f, 50});
        input.TurnWheel(-1);
        RunFrames(1);
        // Each turn of the wheel goes to one use only: over the list it scrolls and makes no
        // pinch, elsewhere the reverse.
        EXPECT_EQ(scroll.GetScroll() > before, overList);
        EXPECT_EQ(input.GetWheelPinch() < 0, !overList);
    }
}

}  // namespace

}  // namespace brindlecot
