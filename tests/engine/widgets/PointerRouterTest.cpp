/*
 * Checks which widget hears of a finger, and in what order. Tokens write what they hear into a
 * shared journal, and the tests compare it with the expected sequence. A press lifts a token onto
 * a second canvas and lets the pointer through it, a move carries it along, and lifting the finger
 * gives a release, a drop if another token lies below, and the end of the drag. Buttons and a
 * dialog share the canvas to test clicks and covering.
 */
#include "support/WidgetTest.h"

namespace brindlecot {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

/// Behaves as a stack in a slot does: lifted onto another layer by a press, and see-through until released.
class Token : public Widget {
public:
    Token(std::string id, Journal& journal, Widget& dragLayer)
        : Widget(std::move(id)), journal(journal), dragLayer(dragLayer) {
        SetCatchesPointer(true);
    }

private:
    bool Note(const std::string& what) {
        journal.push_back(GetId() + " " + what);
        return true;
    }
    bool OnPress(const PointerEvent& /*event*/) override {
        MoveTo(dragLayer);
        // Otherwise the token, which is kept centred under the finger, would hide the one it is to
        // be dropped on.
        SetCatchesPointer(false);
        return Note("press");
    }
    void OnRelease(const PointerEvent& /*event*/) override {
        // This runs before the drop is delivered, yet the drop still goes to the token below and
        // not to the one just released.
        SetCatchesPointer(true);
        Note("release");
    }
    // Accepts the drag without a note, so journals show no entry for its beginning.
    bool OnBeginDrag(const PointerEvent& /*event*/) override { return true; }
    void OnDrag(const PointerEvent& event) override {
        CentreOn(event.position);
        Note("drag");
    }
    bool OnDrop(const PointerEvent& event) override { return Note("receives " + event.dragged->GetId()); }
    void OnEndDrag(const PointerEvent& /*event*/) override { Note("end"); }

    Journal& journal;
    Widget& dragLayer;
};

class PointerRouterTest : public WidgetTest {
protected:
    // Declared ahead of the tokens, which keep references to it and to the drag layer.
    Journal journal;
    Widget& dragLayer = CreateObject().AddComponent<Canvas>(1).GetRoot();
    Token& a = canvas.Add<Token>(Box(0, 0), "a", journal, dragLayer);
    Token& b = canvas.Add<Token>(Box(200, 0), "b", journal, dragLayer);
    Token& target = canvas.Add<Token>(Box(400, 0), "target", journal, dragLayer);
};

TEST_F(PointerRouterTest, EachFingerGivesReleaseThenDropThenEndOfDrag) {
    Down(1, {50, 50});
    Down(2, {250, 50});
    Move(1, {450, 50});
    Move(2, {250, 400});
    Up(1);
    Up(2);
    // The second finger lifts at (250, 400), where no token lies, so b gets an end but nothing
    // receives it.
    EXPECT_THAT(journal, ElementsAre("a press", "b press", "a drag", "b drag", "a release",
                                     "target receives a", "a end", "b release", "b end"));
}

TEST_F(PointerRouterTest, AFingerThatBarelyMovesOnlyReleases) {
    Down(1, {50, 50});
    // Four pixels each way are too few to start a drag.
    Move(1, {54, 54});
    Up(1);
    EXPECT_THAT(journal, ElementsAre("a press", "a release"));
}

TEST_F(PointerRouterTest, ACancelledDragEndsWithoutADrop) {
    Down(1, {50, 50});
    Move(1, {450, 50});
    input.CancelFingers();
    RunFrames(1);
    // The token still hears release and end, so it can put itself back in order, but the target
    // hears nothing.
    EXPECT_THAT(journal, ElementsAre("a press", "a drag", "a release", "a end"));
}

TEST_F(PointerRouterTest, AWidgetRemovedMidDragHearsNoMore) {
    Down(1, {50, 50});
    Move(1, {450, 50});
    a.Remove();
    Move(1, {460, 50});
    Up(1);
    // Not even the release arrives once the widget is removed.
    EXPECT_THAT(journal, ElementsAre("a press", "a drag"));
}

TEST_F(PointerRouterTest, AButtonClicksOnlyForTheFingerThatHoldsItAndLiftsOnIt) {
    int clicks = 0;
    auto& button = canvas.Add<Button>(Box(0, 200), "go", "Go", [&] { ++clicks; });
    Down(1, {50, 250});
    // The button is held by finger 1, so a tap by another finger does not click it. Finger 1 then
    // lifts elsewhere, which is no click either.
    Tap("go");
    Move(1, {600, 600});
    Up(1);
    button.SetInteractable(false);
    Tap("go");
    EXPECT_EQ(clicks, 0);
    button.SetInteractable(true);
    Tap("go");
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRouterTest, AButtonMayRemoveItsOwnDialog) {
    auto& dialog = canvas.Add<Dialog>("ask", "Sure?", Vec2{400, 300});
    // The callback destroys the button that is calling it. A handle, unlike a reference, can be
    // tested afterwards.
    const Handle<Widget> button = dialog.GetBody().Add<Button>("ask.yes", "Yes", [&] { dialog.Remove(); });
    Tap({50, 50});
    // While the dialog is up, a tap on a's place does not reach a.
    EXPECT_TRUE(journal.empty());
    Tap("ask.yes");
    EXPECT_FALSE(button);
    EXPECT_EQ(widgets.HitTest({50, 50}), &a);
}

}  // namespace

}  // namespace brindlecot
