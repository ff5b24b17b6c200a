#pragma once

#include <limits>

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace brindlecot {

enum class Align { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

/// A length that takes all the room there is. A negative length takes that much less.
inline constexpr float kStretch = 0;
/// A length that is as long as the widget's content: a label's text, a column's children.
inline constexpr float kFit = std::numeric_limits<float>::max();

/// Where a widget lies in its parent, in interface units, x to the right and y down.
/// Rows, columns and grids position their children themselves.
struct Place {
    Align align = Align::Centre;  ///< This point of the widget lies on the same point of its parent...
    Vec2 offset;                  ///< ...moved by this much.
    Vec2 size;                    ///< Each a length, `kStretch` or `kFit`.

    static constexpr Place At(Align align, Vec2 offset, Vec2 size) { return {align, offset, size}; }
    /// Centred; the usual form inside a row or a column.
    static constexpr Place Size(float width, float height) { return {Align::Centre, {}, {width, height}}; }
    static constexpr Place Width(float width) { return Size(width, kStretch); }
    static constexpr Place Height(float height) { return Size(kStretch, height); }
    /// The whole parent but for margins.
    static constexpr Place Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }
    static constexpr Place Fill(float left, float top, float right, float bottom) {
        return {Align::TopLeft, {left, top}, {-left - right, -top - bottom}};
    }

    bool operator==(const Place&) const = default;
};

/// How far across and down a box the alignment lies, each 0, 0.5 or 1.
constexpr Vec2 ToFractions(Align align) {
    const int column = static_cast<int>(align) % 3;
    const int row = static_cast<int>(align) / 3;
    return {static_cast<float>(column) / 2, static_cast<float>(row) / 2};
}

}  // namespace brindlecot
