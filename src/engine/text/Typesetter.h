#pragma once

#include <memory>
#include <string>

#include "engine/graphics/Image.h"
#include "engine/math/Rect.h"
#include "engine/text/TextStyle.h"

namespace brindlecot {

/// Whether the first letter belongs to a script that is written from the right; with `markup`, the tags are
/// not letters.
bool IsRightToLeft(const std::string& words, bool markup = false);

/// Shapes, wraps and paints one text, in any script. Lengths are in interface units.
class Typesetter {
public:
    Typesetter(const std::string& words, const TextStyle& style);
    ~Typesetter();

    /// Sets the text at this font size in lines of this width; a word that is longer sticks out.
    /// Answers the size of the result.
    Vec2 Set(float fontSize, float width);
    /// Lets words break when they are longer than a line, and answers the size of the result.
    Vec2 BreakWords();
    /// Ends the text in an ellipsis where it would leave this height, and answers the size of the result.
    Vec2 Truncate(float height);

    bool HasMissingGlyphs() const;
    /// The whole pixels that painting at this scale touches, from the top left of the lines.
    Rect GetPixelBounds(float scale) const;
    /// What lies within `GetPixelBounds`.
    Image Paint(float scale) const;

private:
    struct Layout;

    Vec2 GetSize() const;
    int ToLayoutUnits(float length) const;

    std::unique_ptr<Layout> layout;
    TextStyle style;
    float zoom = 1;  ///< The font size over the one size at which all text is shaped.
};

}  // namespace brindlecot
