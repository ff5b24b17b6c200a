#pragma once

#include "engine/widgets/Axis.h"
#include "engine/widgets/Widget.h"

namespace brindlecot {

/// Lines its visible children up. Those that stretch along the line share what the others leave, so an empty
/// `Widget` is a spacer; across the line each child lies as its place says.
class LinearLayout : public Widget {
public:
    /// Lines the children up from the other end, as a row does for a script that runs from right to left.
    void SetReversed(bool value);

protected:
    LinearLayout(Axis axis, float gap, Align packing) : axis(axis), gap(gap), packing(packing) {}

    Vec2 MeasureContent(float width) const override;
    void ArrangeChildren(Vec2 size) const override;

private:
    struct Stretch {
        const Widget* child;
        float length;
    };

    /// How long each visible child is when the line has this size; valid until the next call.
    std::span<const Stretch> Divide(Vec2 size) const;
    float LengthOf(std::span<const Stretch> stretches) const;

    Axis axis;
    float gap;
    Align packing;
    bool reversed = false;
    /// Kept between calls, so that laying out a moving list every frame allocates nothing. Only this layout
    /// divides into it, and measuring or arranging the children never comes back to it.
    mutable std::vector<Stretch> stretches;
};

/// Left to right; `packing` says where the children gather when they leave room.
class Row : public LinearLayout {
public:
    explicit Row(float gap = Theme::kGap, Align packing = Align::Centre)
        : LinearLayout(Axis::Horizontal, gap, packing) {}
};

/// Top to bottom; `packing` says where the children gather when they leave room.
class Column : public LinearLayout {
public:
    explicit Column(float gap = Theme::kGap, Align packing = Align::Top)
        : LinearLayout(Axis::Vertical, gap, packing) {}
};

}  // namespace brindlecot
