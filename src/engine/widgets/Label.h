#pragma once

#include "engine/text/Text.h"
#include "engine/text/TextBlock.h"
#include "engine/widgets/Widget.h"

namespace brindlecot {

/// Words in a box, which they wrap and shrink to fit. Setting the same words again costs next to nothing.
class Label : public Widget {
public:
    explicit Label(Text text = {}, const TextStyle& style = Theme::kText);

    void SetText(Text value);
    /// The words in the current language, with their markup if they have any.
    const std::string& GetText() const;
    /// The words as they are read.
    std::string GetPlainText() const;
    void SetStyle(const TextStyle& style);
    const TextStyle& GetStyle() const { return block.GetStyle(); }
    void SetColour(Colour colour) { SetStyle(GetStyle().Coloured(colour)); }

    /// True when the words do not fit even at their smallest size.
    bool Overflows() const;
    bool HasMissingGlyphs() const { return CurrentBlock().HasMissingGlyphs(); }
    /// Whether the words start in a script that is written from the right.
    bool IsRightToLeft() const { return CurrentBlock().IsRightToLeft(); }
    /// The room the words take up inside the label's box.
    Vec2 GetTextSize() const;
    const Label* GetCaption() const override { return this; }

protected:
    void Draw(WidgetPainter& painter, const Rect& rect) const override;
    Vec2 MeasureContent(float width) const override;

private:
    TextBlock& CurrentBlock() const;

    Text text;
    mutable TextBlock block;
    mutable std::optional<int> resolvedLanguage;
};

}  // namespace brindlecot
