/*
 * Edits one line of UTF-8 text from typed bytes. Input is cut at the first newline or Escape,
 * applied to a copy under the length limit, and stored only if the result differs. The widget
 * system holds the focus, and the field asks it for each draw. The label shows the text or the
 * placeholder, and its measured size places the caret.
 */
#include "engine/widgets/TextField.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/widgets/WidgetPainter.h"
#include "engine/widgets/WidgetSystem.h"

namespace brindlecot {
namespace {

constexpr float kInset = 18;
constexpr Vec2 kCaretSize{2.5f, 30};
constexpr float kBlinkSeconds = 1;
constexpr char kEscape = '\x1b';

// In UTF-8 the bytes after a character's first have 10 as their top bits.
bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

void EraseLastCharacter(std::string& text) {
    const auto start = std::find_if(text.rbegin(), text.rend(), StartsCharacter);
    // The base of a reverse iterator lies one past its element, so one more step back reaches the
    // first byte of the last character. Empty text erases an empty range.
    text.erase(start == text.rend() ? text.begin() : std::next(start).base(), text.end());
}

std::string Edited(std::string text, std::string_view typed, int maxLength) {
    for (const char byte : typed) {
        if (byte == '\b') EraseLastCharacter(text);
        if (!Input::IsControlCharacter(byte)) text += byte;
    }
    // Once, at the first character too many: a long paste is cut in one go.
    int characters = 0;
    // The count rises only at first bytes, so the cut cannot split a character. With a limit of 2,
    // "abc" is cut at the c, which finds the count already at 2.
    const auto tooMany = std::ranges::find_if(
        text, [&](char byte) { return StartsCharacter(byte) && characters++ == maxLength; });
    text.erase(tooMany, text.end());
    return text;
}

}  // namespace

TextField::TextField(std::string id, Text placeholder, Listener onChange)
    : Control(std::move(id)),
      onChange(std::move(onChange)),
      label(Add<Label>(Place::Fill(kInset, 0, kInset, 0), Text{}, Theme::kText.Left().OneLine())),
      placeholder(std::move(placeholder)) {
    SetText({});
}

void TextField::SetText(std::string value) {
    text = std::move(value);
    blinkTime = 0;
    label.SetText(text.empty() ? placeholder : Text(text));
    label.SetColour(text.empty() ? Theme::kMuted.WithAlpha(0.7f) : Theme::kInk);
}

void TextField::Focus() {
    GetEngine().GetWidgets().SetFocus(this);
}

bool TextField::HasFocus() const {
    return GetEngine().GetWidgets().GetFocus() == this;
}

void TextField::Type(std::string_view typed) {
    if (typed.empty()) return;
    // A failed find gives npos, the largest value, so the smaller result is the first of the two
    // that is present.
    const std::size_t end = std::min(typed.find('\n'), typed.find(kEscape));
    if (std::string edited = Edited(text, typed.substr(0, end), maxLength); edited != text) {
        SetText(std::move(edited));
        Invoke(onChange, text);
    }
    if (end == std::string_view::npos) return;
    // The focus goes before the submit callback runs, so the callback can set it again.
    GetEngine().GetWidgets().SetFocus(nullptr);
    if (typed[end] == '\n') Invoke(onSubmit, text);
}

void TextField::Update(float seconds) {
    blinkTime = std::fmod(blinkTime + seconds, kBlinkSeconds);
}

void TextField::Draw(WidgetPainter& painter, const Rect& rect) const {
    painter.DrawSprite(HasFocus() ? "ui_field_focused" : "ui_field", rect);
    if (!HasFocus() || blinkTime > kBlinkSeconds / 2) return;
    // In empty text the caret stands just before the placeholder, whose width plays no part.
    const float advance = text.empty() ? -kCaretSize.x : label.GetTextSize().x + kCaretSize.x;
    const float x = label.IsRightToLeft() ? rect.Max().x - kInset - advance : rect.x + kInset + advance;
    painter.FillRect(Rect::Around({x, rect.Centre().y}, kCaretSize), Theme::kInk);
}

bool TextField::OnPress(const PointerEvent& event) {
    Focus();
    return Control::OnPress(event);
}

}  // namespace brindlecot
