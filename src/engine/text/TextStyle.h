#pragma once

#include <optional>

#include "engine/math/Colour.h"

namespace brindlecot {

enum class TextAlign { Left, Centre, Right };

/// How words are set. Sizes are in interface units. Text that does not fit its box shrinks first.
struct TextStyle {
    float size = 24;
    Colour colour = Colour::Hex(0x2b2438);
    TextAlign align = TextAlign::Centre;
    bool bold = true;
    bool wrap = true;
    bool top = false;     ///< Starts at the top of its box instead of being centred in it.
    bool markup = false;  ///< Understands <b> and <color=#rrggbb>; pass foreign text through `EscapeMarkup`.
    float minSize = 13;   ///< Shrinking stops here; text that still does not fit overflows.
    std::optional<Colour> outline;

    bool operator==(const TextStyle&) const = default;

    TextStyle Sized(float value) const { return With(&TextStyle::size, value); }
    TextStyle Coloured(Colour value) const { return With(&TextStyle::colour, value); }
    TextStyle Aligned(TextAlign value) const { return With(&TextStyle::align, value); }
    TextStyle Left() const { return Aligned(TextAlign::Left); }
    TextStyle Right() const { return Aligned(TextAlign::Right); }
    TextStyle OneLine() const { return With(&TextStyle::wrap, false); }
    TextStyle WithMarkup() const { return With(&TextStyle::markup, true); }

private:
    template <typename T>
    TextStyle With(T TextStyle::* field, T value) const {
        TextStyle changed = *this;
        changed.*field = value;
        return changed;
    }
};

}  // namespace brindlecot
