#pragma once

#include "engine/text/TextStyle.h"

namespace brindlecot {

/// The palette, sizes and text styles that every screen shares.
struct Theme {
    static constexpr Colour kInk = Colour::Hex(0x2b2438);
    static constexpr Colour kMuted = Colour::Hex(0x75677d);
    static constexpr Colour kCream = Colour::Hex(0xfff8ea);
    static constexpr Colour kSand = Colour::Hex(0xe9d7b8);
    static constexpr Colour kTeal = Colour::Hex(0x3fa7a0);
    static constexpr Colour kAmber = Colour::Hex(0xe8a83e);
    static constexpr Colour kYellow = Colour::Hex(0xffd75e);
    static constexpr Colour kOrange = Colour::Hex(0xf2803a);
    static constexpr Colour kRed = Colour::Hex(0xd9574a);
    static constexpr Colour kGreen = Colour::Hex(0x6dbb5a);
    static constexpr Colour kBlue = Colour::Hex(0x6fb7e6);
    static constexpr Colour kWhite = Colour::Hex(0xffffff);
    static constexpr Colour kScrim = kInk.WithAlpha(0.55f);  ///< Dims what lies behind a dialog.

    static constexpr float kReferenceWidth = 1280;
    static constexpr float kReferenceHeight = 720;
    static constexpr float kTouchSize = 64;  ///< The least width and height of anything touchable.
    static constexpr float kSlotSize = 72;
    static constexpr float kGap = 12;
    static constexpr float kPadding = 24;

    static constexpr TextStyle kTitle{.size = 34};
    static constexpr TextStyle kText{.size = 24};
    static constexpr TextStyle kCaption{.size = 18, .colour = kMuted};
    /// Running text: lighter, from the top left.
    static constexpr TextStyle kBody{.size = 22, .align = TextAlign::Left, .bold = false, .top = true};
    /// White with an outline, to be read over the world or over an item.
    static constexpr TextStyle kOverlay{.size = 22, .colour = kWhite, .outline = kInk};
};

}  // namespace brindlecot
