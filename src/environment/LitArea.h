#pragma once

#include <unordered_map>

#include "engine/math/Cell.h"

namespace brindlecot {

/// A rectangle of cells, bounds included.
struct CellBounds {
    int left = -1;
    int right = 1;
    int bottom = -1;
    int top = 1;

    constexpr bool Contains(Cell cell) const {
        return cell.x >= left && cell.x <= right && cell.y >= bottom && cell.y <= top;
    }
    friend constexpr bool operator==(const CellBounds&, const CellBounds&) = default;
};

/// The world's extent: its blocks with a margin around them.
class LitArea {
public:
    const CellBounds& GetBounds() const { return bounds; }

    /// Counts a block in. The first one places the area around itself.
    void Add(Cell cell);
    /// Widens the area to a free column on each side of the cell, `rowsBelow` below it and two free rows
    /// above it. A cell below the top that deepens the area leaves the top where it is, a row or more above.
    void GrowAround(Cell cell, int rowsBelow);
    /// Counts a block out. When it was the last of an outermost column or of the top row, that side comes in
    /// by one.
    void Remove(Cell cell);

private:
    CellBounds bounds;
    std::unordered_map<int, int> blocksInColumn;
    std::unordered_map<int, int> blocksInRow;
};

}  // namespace brindlecot
