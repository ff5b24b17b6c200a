#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/math/Vec2.h"
#include "engine/text/TextStyle.h"

namespace brindlecot {

class Texture;

/// Words in a style. They are laid out and rasterised only when asked for, and each answer is kept.
class TextBlock {
public:
    /// How the words lie in a box.
    struct Fit {
        float fontSize = 0;
        Vec2 size;
        bool overflows = false;
    };
    struct Raster {
        std::shared_ptr<Texture> texture;
        Vec2 offset;  ///< Of the texture from the box's top left corner, in pixels.
    };

    /// Both answer whether anything changed.
    bool SetWords(std::string value);
    bool SetStyle(const TextStyle& value);
    const std::string& GetWords() const { return words; }
    const TextStyle& GetStyle() const { return style; }

    /// The size at the style's full font size, wrapped to `width`.
    Vec2 Measure(float width);
    /// Shrinks the words until they fit the box without breaking one of them.
    const Fit& FitInto(Vec2 box);
    /// The picture of the fitted words at `scale` pixels to a unit.
    const Raster& Rasterise(Vec2 box, float scale);
    /// True when no installed font can show one of the characters.
    bool HasMissingGlyphs() const;
    /// Whether the first letter belongs to a script that is written from the right.
    bool IsRightToLeft();

private:
    template <typename Question, typename Answer>
    using Kept = std::optional<std::pair<Question, Answer>>;

    void Forget();

    std::string words;
    TextStyle style;
    Kept<float, Vec2> measured;
    Kept<Vec2, Fit> fitted;
    Kept<std::pair<Vec2, float>, Raster> rasterised;
    std::optional<bool> rightToLeft;
};

}  // namespace brindlecot
