#pragma once

#include "engine/widgets/Widget.h"

namespace brindlecot {

/// Gives each visible child one cell, row by row. The columns are centred in the width.
class GridLayout : public Widget {
public:
    /// With 0 columns there are as many as fit. A cell width of `kStretch` shares the width among the
    /// columns.
    explicit GridLayout(int columns = 0, Vec2 cell = {Theme::kSlotSize, Theme::kSlotSize}, float gap = 8)
        : columns(columns), cell(cell), gap(gap) {}

protected:
    void SetColumns(int count) {
        columns = count;
        InvalidateLayout();
    }

    Vec2 MeasureContent(float width) const override;
    void ArrangeChildren(Vec2 size) const override;

private:
    int CountVisible() const;
    int ColumnsIn(float width) const;
    float Span(int cells, float cellLength) const;

    int columns;
    Vec2 cell;
    float gap;
};

}  // namespace brindlecot
