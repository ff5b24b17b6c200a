/*
 * Spreads light over a flat array of cells, stored row by row from the top. ResetLevels puts the
 * cells at one level; Spread then lights the top row as open sky and runs SweepDown and SweepUp,
 * which compare neighbours pair by pair. Push raises levels and does not lower them, so light from
 * an earlier run stays until ResetLevels clears it.
 */
#include "environment/LightGrid.h"

namespace brindlecot {
namespace {

using LightingData = LightGrid::LightingData;

enum class Direction { Horizontal, Vertical };

inline void Push(const LightingData& from, LightingData& to, Direction direction) {
    // Most neighbours are about equally bright; this spares them the arithmetic.
    if (from.lightLevel <= to.lightLevel + 1) return;
    // The giver's transparency dims the light, not the receiver's, so an opaque cell can be lit
    // but passes nothing on. From level 15 at 0.5, 7.5 passes: a neighbour at 0 gets 6, or 7 as
    // sunlight going straight up or down.
    const float passed = from.transparency * from.lightLevel;
    if (passed - 1 <= to.lightLevel) return;
    const bool isSunlight = direction == Direction::Vertical && from.sunBlock;
    to.lightLevel = static_cast<std::uint8_t>(static_cast<int>(passed) - (isSunlight ? 0 : 1));
    to.sunBlock |= isSunlight;
}

/// Only the brighter of two cells can have anything to give.
inline void Exchange(LightingData& cell, LightingData& neighbour, Direction direction) {
    if (neighbour.lightLevel == cell.lightLevel) return;
    if (neighbour.lightLevel > cell.lightLevel) {
        Push(neighbour, cell, direction);
    } else {
        Push(cell, neighbour, direction);
    }
}

}  // namespace

LightGrid::LightGrid(CellBounds bounds)
    : bounds(bounds),
      width(static_cast<std::size_t>(bounds.right - bounds.left + 1)),
      cells(width * static_cast<std::size_t>(bounds.top - bounds.bottom + 1)) {}

void LightGrid::ResetLevels(int level) {
    for (LightingData& cell : cells) {
        cell.lightLevel = static_cast<std::uint8_t>(level);
        cell.sunBlock = false;
    }
}

void LightGrid::Spread(int skyLevel) {
    for (LightingData& cell : std::span(cells).first(width)) {
        cell.lightLevel = static_cast<std::uint8_t>(skyLevel);
        cell.sunBlock = true;
    }
    SweepDown();
    SweepUp();
}

bool LightGrid::IsCovered(Cell cell) const {
    if (cell.x < bounds.left || cell.x > bounds.right) return false;
    // A cell above the grid gives an empty loop and counts as open; one below it has its whole
    // column searched.
    for (int y = bounds.top; y >= std::max(cell.y, bounds.bottom); --y) {
        if (cells[IndexOf({cell.x, y})].occupied) return true;
    }
    return false;
}

void LightGrid::SweepDown() {
    const std::span all(cells);
    for (std::size_t start = width; start < all.size(); start += width) {
        const auto row = all.subspan(start, width);
        const auto above = all.subspan(start - width, width);
        for (std::size_t x = 0; x < row.size(); ++x) {
            Exchange(row[x], above[x], Direction::Vertical);
            if (x > 0) Exchange(row[x], row[x - 1], Direction::Horizontal);
        }
    }
}

void LightGrid::SweepUp() {
    const std::span all(cells);
    for (std::size_t end = all.size(); end > 0; end -= width) {
        const auto row = all.subspan(end - width, width);
        const auto below = all.subspan(end);
        for (std::size_t x = row.size(); x-- > 0;) {
            const bool hasRight = x + 1 < row.size();
            if (hasRight) Exchange(row[x], row[x + 1], Direction::Horizontal);
            if (!below.empty()) Exchange(row[x], below[x], Direction::Vertical);
            // The cell below may just have brightened this one, and the right-hand cell was
            // visited earlier, so it is offered the light again.
            if (hasRight) Push(row[x], row[x + 1], Direction::Horizontal);
        }
    }
}

}  // namespace brindlecot
