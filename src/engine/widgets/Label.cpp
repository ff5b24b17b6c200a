/*
 * Keeps a text and the block of words it resolves to. Reading, measuring and drawing the words go
 * through `CurrentBlock`, which resolves them again after a change of language, so nobody has to
 * tell the label.
 */
#include "engine/widgets/Label.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/text/Markup.h"
#include "engine/widgets/WidgetPainter.h"
#include "engine/widgets/WidgetSystem.h"

namespace brindlecot {

Label::Label(Text text, const TextStyle& style) : text(std::move(text)) {
    block.SetStyle(style);
}

void Label::SetText(Text value) {
    text = std::move(value);
    // Noted here so that `CurrentBlock` does not resolve the same text a second time.
    resolvedLanguage = GetEngine().GetWidgets().GetLanguageVersion();
    if (block.SetWords(text.Resolve())) InvalidateLayout();
}

const std::string& Label::GetText() const {
    return CurrentBlock().GetWords();
}

std::string Label::GetPlainText() const {
    return GetStyle().markup ? ParseMarkup(GetText()).plain : GetText();
}

void Label::SetStyle(const TextStyle& style) {
    if (block.SetStyle(style)) InvalidateLayout();
}

bool Label::Overflows() const {
    return CurrentBlock().FitInto(GetRect().Size()).overflows;
}

Vec2 Label::GetTextSize() const {
    return CurrentBlock().FitInto(GetRect().Size()).size;
}

void Label::Draw(WidgetPainter& painter, const Rect& rect) const {
    painter.DrawText(CurrentBlock(), rect);
}

Vec2 Label::MeasureContent(float width) const {
    return CurrentBlock().Measure(width);
}

TextBlock& Label::CurrentBlock() const {
    const int language = GetEngine().GetWidgets().GetLanguageVersion();
    // Stores the new version and compares the old one. Before the first use that is empty, which
    // equals no number, so the constructor's text is resolved here.
    if (std::exchange(resolvedLanguage, language) != language) block.SetWords(text.Resolve());
    return block;
}

}  // namespace brindlecot
