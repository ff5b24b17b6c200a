#pragma once

#include <cstdint>
#include <vector>

#include "environment/LitArea.h"

namespace brindlecot {

/// The light of the main layer over a rectangle, and the rule by which it spreads.
class LightGrid {
public:
    struct LightingData {
        /// How much light passes, 0 to 1.
        float transparency = 1;
        std::uint8_t lightLevel = 0;
        /// Lit by open sky, whose light loses nothing on its way down or up.
        bool sunBlock = false;
        /// A block stands here, however much light it lets through.
        bool occupied = false;
    };

    /// Holds no cell.
    LightGrid() = default;
    /// All air.
    explicit LightGrid(CellBounds bounds);

    const CellBounds& GetBounds() const { return bounds; }

    /// Null outside the bounds.
    LightingData* Find(Cell cell) { return bounds.Contains(cell) ? &cells[IndexOf(cell)] : nullptr; }
    const LightingData* Find(Cell cell) const {
        return bounds.Contains(cell) ? &cells[IndexOf(cell)] : nullptr;
    }

    void ResetLevels(int level);
    /// Gives the top row the sky's level, then spreads all light in one sweep down and one back up.
    void Spread(int skyLevel);

    /// Whether anything but air lies in the cell or above it.
    bool IsCovered(Cell cell) const;

private:
    std::size_t IndexOf(Cell cell) const {
        return static_cast<std::size_t>(bounds.top - cell.y) * width +
               static_cast<std::size_t>(cell.x - bounds.left);
    }
    void SweepDown();
    void SweepUp();

    CellBounds bounds{0, -1, 0, -1};
    std::size_t width = 0;
    /// Rows from the top.
    std::vector<LightingData> cells;
};

}  // namespace brindlecot
