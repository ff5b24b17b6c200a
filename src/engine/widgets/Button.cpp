/*
 * Draws and arranges a button from a sprite face, a label and an icon. The style picks a row of
 * one table: SetStyle hands its text colours to the label, and Draw takes its raised or sunk
 * sprite. Being pressed also moves the content, so pressing and releasing both invalidate the
 * layout and ArrangeChildren places the label and icon anew.
 */
#include "engine/widgets/Button.h"

#include <array>

#include "engine/Engine.h"
#include "engine/widgets/WidgetPainter.h"
#include "engine/widgets/WidgetSystem.h"

namespace brindlecot {
namespace {

struct Face {
    std::string_view raised;
    std::string_view sunk;
    Colour text;
    std::optional<Colour> outline;
};

/// In the order of `ButtonStyle`.
constexpr std::array kFaces{
    Face{"ui_button_plain", "ui_button_plain_pressed", Theme::kInk},
    Face{"ui_button_primary", "ui_button_primary_pressed", Theme::kWhite, Colour::Hex(0x2a7f7b)},
    Face{"ui_button_danger", "ui_button_danger_pressed", Theme::kWhite, Colour::Hex(0xad3f39)},
    Face{"ui_button_selected", "ui_button_selected_pressed", Theme::kInk},
    Face{"ui_button_round", "ui_button_round_pressed", Theme::kInk},
    Face{{}, {}, Theme::kInk},
};

constexpr Vec2 kInset{14, 8};
/// The content sits above the face's lip, and goes down with the face.
constexpr float kLift = 2;
constexpr float kIconShare = 0.6f;
constexpr float kIconBesideText = 38;
constexpr float kIconGap = 8;

const Face& FaceOf(ButtonStyle style) {
    return kFaces[static_cast<std::size_t>(style)];
}

}  // namespace

Button::Button(std::string id, Text text, Action onClick, ButtonStyle style)
    : Control(std::move(id)), onClick(std::move(onClick)) {
    SetText(std::move(text));
    SetStyle(style);
}

// Goes through the text constructor with an empty label, which makes ArrangeChildren centre the
// icon.
Button::Button(std::string id, Icon icon, Action onClick, ButtonStyle style)
    : Button(std::move(id), Text{}, std::move(onClick), style) {
    SetIcon(icon.spriteName);
    SetSize({Theme::kTouchSize, Theme::kTouchSize});
}

Button& Button::SetStyle(ButtonStyle value) {
    style = value;
    // Starts from the label's present style, so only its colour and outline change.
    TextStyle words = label.GetStyle().Coloured(FaceOf(style).text);
    words.outline = FaceOf(style).outline;
    label.SetStyle(words);
    return *this;
}

Button& Button::SetText(Text text) {
    label.SetText(std::move(text));
    return *this;
}

Button& Button::SetIcon(std::string_view spriteName) {
    icon.SetSprite(spriteName);
    InvalidateLayout();
    return *this;
}

Button& Button::SetSilent() {
    silent = true;
    return *this;
}

void Button::Draw(WidgetPainter& painter, const Rect& rect) const {
    if (style != ButtonStyle::Bare)
        painter.DrawSprite(IsPressed() ? FaceOf(style).sunk : FaceOf(style).raised, rect);
}

void Button::ArrangeChildren(Vec2 size) const {
    Widget::ArrangeChildren(size);
    // Pressing moves the content down by 4 in all, from 2 above the middle to 2 below.
    const Vec2 centre = size / 2 + Vec2{0, IsPressed() ? kLift : -kLift};
    Rect words = Rect::Around(centre, size - kInset * 2);
    Rect picture = Rect::Around(centre, size * kIconShare);
    // With both, the icon takes a column on the left: at 200 wide the content runs from 14 to 186,
    // the icon from 14 to 52 and the label from 60.
    if (icon.GetSprite() && !label.GetText().empty()) {
        picture = {words.x, words.y, kIconBesideText, words.h};
        words = Rect::Between({picture.Max().x + kIconGap, words.y}, words.Max());
    }
    SetChildRect(icon, picture);
    SetChildRect(label, words);
}

Vec2 Button::MeasureContent(float width) const {
    const Vec2 trim = kInset * 2 + Vec2{icon.GetSprite() ? kIconBesideText + kIconGap : 0, 0};
    // The label is measured at its own size, whatever width is offered. A label 100 wide with an
    // icon asks for 100 + 28 + 46 + 14 = 188, the last 14 being slack beyond what ArrangeChildren
    // takes off.
    const Vec2 size = SizeIn(label, {kFit, kFit}) + trim + Vec2{kInset.x, 0};
    const Vec2 others = Widget::MeasureContent(width);
    return {std::max(size.x, Theme::kTouchSize), std::max({size.y, others.y, Theme::kTouchSize})};
}

bool Button::OnPress(const PointerEvent& event) {
    // The base class goes first in both handlers, ahead of the new layout that reads IsPressed.
    Control::OnPress(event);
    InvalidateLayout();
    return true;
}

void Button::OnRelease(const PointerEvent& event) {
    Control::OnRelease(event);
    InvalidateLayout();
}

void Button::OnClick(const PointerEvent& /*event*/) {
    // Being silent drops only the sound; the action still runs.
    if (!silent) GetEngine().GetWidgets().PlayClickSound();
    Invoke(onClick);
}

}  // namespace brindlecot
