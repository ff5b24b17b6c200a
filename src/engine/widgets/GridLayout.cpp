/*
 * Measures and arranges by the same two steps: `ColumnsIn` settles the number of columns and
 * `Span` turns cells into a length.
 */
#include "engine/widgets/GridLayout.h"

#include <algorithm>

namespace brindlecot {

Vec2 GridLayout::MeasureContent(float width) const {
    const int across = ColumnsIn(width);
    // Rounds the rows up: 7 children in 3 columns give (7 + 2) / 3 = 3.
    return {Span(across, cell.x), Span((CountVisible() + across - 1) / across, cell.y)};
}

void GridLayout::ArrangeChildren(Vec2 size) const {
    const int across = ColumnsIn(size.x);
    // With a cell length of 0, `Span` gives the gaps alone.
    const float width = cell.x > 0 ? cell.x : (size.x - Span(across, 0)) / static_cast<float>(across);
    const float left = (size.x - Span(across, width)) / 2;
    int index = 0;
    for (const auto& child : GetChildren()) {
        if (!child->IsVisible()) continue;
        const auto [row, column] = std::div(index++, across);
        SetChildRect(*child, {left + static_cast<float>(column) * (width + gap),
                              static_cast<float>(row) * (cell.y + gap), width, cell.y});
    }
}

int GridLayout::CountVisible() const {
    return static_cast<int>(std::ranges::count_if(GetChildren(), &Widget::IsVisible));
}

int GridLayout::ColumnsIn(float width) const {
    if (columns > 0) return columns;
    if (cell.x <= 0) return 1;
    // The last column needs no gap, so one is added first: (300 + 8) / (64 + 8) gives 4 columns.
    return std::max(1, width == kFit ? CountVisible() : static_cast<int>((width + gap) / (cell.x + gap)));
}

float GridLayout::Span(int cells, float cellLength) const {
    // No cells would give minus one gap, hence the lower limit.
    return std::max(0.0f, static_cast<float>(cells) * (cellLength + gap) - gap);
}

}  // namespace brindlecot
