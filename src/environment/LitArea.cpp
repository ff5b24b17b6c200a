#include "environment/LitArea.h"

namespace brindlecot {
namespace {

constexpr int kRowsAbove = 2;

}  // namespace

void LitArea::Add(Cell cell) {
    if (blocksInColumn.empty()) bounds = {cell.x - 1, cell.x + 1, cell.y - 1, cell.y + 1};
    ++blocksInColumn[cell.x];
    ++blocksInRow[cell.y];
}

void LitArea::GrowAround(Cell cell, int rowsBelow) {
    bounds.left = std::min(bounds.left, cell.x - 1);
    bounds.right = std::max(bounds.right, cell.x + 1);
    const bool deepens = cell.y < bounds.bottom + rowsBelow;
    if (deepens) bounds.bottom = cell.y - rowsBelow;
    // One free row above will do for a block that deepens the area, as the first one does.
    if (!deepens || cell.y >= bounds.top) bounds.top = std::max(bounds.top, cell.y + kRowsAbove);
}

void LitArea::Remove(Cell cell) {
    if (--blocksInColumn[cell.x] == 0) {
        if (cell.x == bounds.left + 1) {
            ++bounds.left;
        } else if (cell.x == bounds.right - 1) {
            --bounds.right;
        }
    }
    if (--blocksInRow[cell.y] == 0 && cell.y == bounds.top - kRowsAbove) --bounds.top;
}

}  // namespace brindlecot
