/*
 * Works sliders, drop-downs and text fields as a user would, with fingers, keys and pasted text,
 * and checks what they report. Values arrive through callbacks that fill a local variable, so a
 * test sees both the result and how often it was reported. Options of an open drop-down are
 * widgets named after it with an index from 0, and finding one or not tells whether the list is
 * open.
 */
#include "support/WidgetTest.h"

namespace brindlecot {
namespace {

using ControlsTest = WidgetTest;

TEST_F(ControlsTest, ASliderFollowsTheFingerInStepsAndStopsAtItsEnds) {
    std::vector<float> values;
    canvas.Add<Slider>(Box(100, 0, 400), "amount", 1, 9, 1, [&](float value) { values.push_back(value); })
        .SetStep(1);
    Down(0, {305, 50});
    Move(0, {900, 300});
    // The track's middle is at 300, so 305 gives slightly more than 5, which the step rounds to 5.
    // At 900 the finger is beyond the right end and the value stops at 9.
    EXPECT_THAT(values, testing::ElementsAre(5, 9));
}

TEST_F(ControlsTest, AReversedSliderHasItsMinimumAtTheRight) {
    std::vector<float> values;
    canvas.Add<Slider>(Box(100, 0, 400), "amount", 1, 9, 5, [&](float value) { values.push_back(value); })
        .SetReversed(true);
    Down(0, {495, 50});
    Move(0, {0, 50});
    // The finger at 495 is still 5 short of the box's edge, yet the value is exactly the minimum,
    // so the end is reached a little before the edge.
    EXPECT_THAT(values, testing::ElementsAre(1, 9));
}

TEST_F(ControlsTest, ADropDownReportsAChoiceAndCloses) {
    int chosen = -1;
    const auto& list = canvas.Add<DropDown>(Box(100, 600, 300, 64), "size", std::vector<Text>{"S", "M", "L"},
                                            0, [&](int index) { chosen = index; });
    Tap("size");
    Tap("size.2");
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(list.GetCaption()->GetText(), "L");
    // The options are gone once the choice is made, not merely hidden.
    EXPECT_EQ(widgets.Find("size.2"), nullptr);
}

// Its memory is gone by the frame in which the finger that chose lifts.
TEST_F(ControlsTest, ADropDownRemovedWhileAnOptionIsHeldHearsNothingOfIt) {
    int chosen = -1;
    auto& list = canvas.Add<DropDown>(Box(100, 600, 300, 64), "size", std::vector<Text>{"S", "M", "L"}, 0,
                                      [&](int index) { chosen = index; });
    Tap("size");
    const Widget* option = widgets.Find("size.2");
    ASSERT_NE(option, nullptr);
    // Rectangles of widgets are in canvas units, while fingers are given in pixels.
    Down(0, widgets.ToPixels(option->GetRect()).Centre());
    list.Remove();
    Up(0);
    // The finger lifts over an option whose list was removed while it was held, so the callback
    // must stay silent.
    EXPECT_EQ(chosen, -1);
    RunFrames(1);
    EXPECT_EQ(widgets.Find("size.2"), nullptr);
}

// As when the window is resized: an open list that stayed put would hang away from its button.
TEST_F(ControlsTest, ADropDownClosesItsListWhenItMoves) {
    auto& list = canvas.Add<DropDown>(Box(100, 600, 300, 64), "size", std::vector<Text>{"S", "M", "L"});
    Tap("size");
    ASSERT_NE(widgets.Find("size.2"), nullptr);
    list.SetPlace(Box(400, 600, 300, 64));
    RunFrames(2);
    EXPECT_EQ(widgets.Find("size.2"), nullptr);
}

TEST_F(ControlsTest, ATextFieldCountsAndErasesWholeCharacters) {
    auto& field = canvas.Add<TextField>("name");
    field.SetMaxLength(4);
    Tap("name");
    input.Type("Дом家です");
    RunFrames(1);
    // The limit counts characters, not bytes: these four take 9 bytes in UTF-8.
    EXPECT_EQ(field.GetText(), "Дом家");
    // Backspace must erase all three bytes of the last character. Enter then ends typing, so the
    // later x goes nowhere.
    input.KeyDown(KeyCode::Backspace);
    input.KeyDown(KeyCode::Enter);
    RunFrames(1);
    input.Type("x");
    RunFrames(1);
    EXPECT_EQ(field.GetText(), "Дом");
}

TEST_F(ControlsTest, PastedTextLeavesOutLineBreaksAndOtherControls) {
    auto& field = canvas.Add<TextField>("name");
    input.Paste("lost");
    RunFrames(1);
    // Text pasted while nothing is being typed into is dropped, not kept for the field tapped
    // next.
    EXPECT_EQ(field.GetText(), "") << "with no field to type into";
    Tap("name");
    input.Paste("My\r\nWorld\t\b\x1b");
    RunFrames(1);
    EXPECT_EQ(field.GetText(), "MyWorld");
    EXPECT_TRUE(input.IsTyping()) << "a pasted line break is no Enter";

    field.SetMaxLength(32);
    input.Paste(std::string(1 << 20, 'x'));
    RunFrames(1);
    // MyWorld has 7 characters, so 25 of the million pasted ones fill the field to its limit of
    // 32.
    EXPECT_EQ(field.GetText(), "MyWorld" + std::string(25, 'x')) << "a long paste is cut, and soon";
}

TEST_F(ControlsTest, TheDescriptionNamesEveryTextOnceAndKnowsWhatIsCovered) {
    auto& menu = canvas.Add("menu");
    menu.Add<Label>("Hidden").SetVisible(false);
    menu.Add<Label>("<b>Hello</b>", Theme::kText.WithMarkup());
    menu.Add<Button>(Box(0, 0), "play", "Play");
    menu.Add<Button>(Box(0, 0), "play", "Again");
    std::vector<std::string> lines;
    for (const auto& info : widgets.Describe())
        lines.push_back(fmt::format("{} {} {}", info.id, info.text, info.touchable));
    // The hidden label is left out but still counts as child 0, so the next one is text.1. The
    // second widget with the id play gets the suffix #2, and as it lies in the same place on top,
    // the first cannot be touched.
    EXPECT_THAT(lines, testing::ElementsAre("menu  false", "menu.text.1 Hello false", "play Play false",
                                            "play#2 Again true"));
    EXPECT_EQ(widgets.Find("play#2"), menu.GetChildren().back().get());
}

}  // namespace

}  // namespace brindlecot
