/*
 * Measuring and arranging both begin with `Divide`, which gives each visible child its length
 * along the axis, and `LengthOf`, which adds these up with their gaps.
 */
#include "engine/widgets/LinearLayout.h"

namespace brindlecot {

Vec2 LinearLayout::MeasureContent(float width) const {
    const Vec2 room{width, kFit};
    const std::span<const Stretch> lengths = Divide(room);
    float thickness = 0;
    for (const auto& [child, length] : lengths) {
        thickness =
            std::max(thickness, Across(axis, SizeIn(*child, OnAxis(axis, length, Across(axis, room)))));
    }
    return OnAxis(axis, LengthOf(lengths), thickness);
}

void LinearLayout::SetReversed(bool value) {
    if (value == reversed) return;
    reversed = value;
    InvalidateLayout();
}

void LinearLayout::ArrangeChildren(Vec2 size) const {
    const std::span<const Stretch> lengths = Divide(size);
    // Spare room goes before the first child by the packing's fraction: 200 units centred in 300
    // start at 50.
    float position = (Along(axis, size) - LengthOf(lengths)) * Along(axis, ToFractions(packing));
    for (const auto& [child, length] : lengths) {
        // Mirrored from the far end: in 300 units, a child of 80 at position 50 goes to 170.
        const Vec2 corner = OnAxis(axis, reversed ? Along(axis, size) - position - length : position, 0);
        const Vec2 room = OnAxis(axis, length, Across(axis, size));
        SetChildRect(*child, RectIn(*child, {corner.x, corner.y, room.x, room.y}));
        position += length + gap;
    }
}

std::span<const LinearLayout::Stretch> LinearLayout::Divide(Vec2 size) const {
    // A line of length `kFit` has no end, so there is nothing to share and each child is asked for
    // its own size.
    const bool limited = Along(axis, size) != kFit;
    const auto shares = [&](const Widget& child) {
        return limited && Along(axis, child.GetPlace().size) <= 0;
    };
    stretches.clear();
    float sharers = 0;
    for (const auto& child : GetChildren()) {
        if (!child->IsVisible()) continue;
        // A size of -20 means 20 less than the room, so those 20 are added back when the child is
        // measured.
        const float margin = std::max(0.0f, -Along(axis, child->GetPlace().size));
        stretches.push_back({child.get(), shares(*child) ? 0 : Along(axis, SizeIn(*child, size)) + margin});
        if (shares(*child)) ++sharers;
    }
    // Sharers count as 0 here, but their gaps do not: 300 units less a child of 100 and two gaps
    // of 10 leave two sharers 90 each.
    const float spare = std::max(0.0f, Along(axis, size) - LengthOf(stretches));
    for (Stretch& stretch : stretches) {
        if (shares(*stretch.child)) stretch.length = spare / sharers;
    }
    return stretches;
}

float LinearLayout::LengthOf(std::span<const Stretch> lengths) const {
    // Each child adds a gap, so the sum starts one gap short.
    float length = lengths.empty() ? 0 : -gap;
    for (const Stretch& stretch : lengths) length += stretch.length + gap;
    return length;
}

}  // namespace brindlecot
