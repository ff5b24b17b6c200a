#pragma once

#include "engine/math/Cell.h"

namespace brindlecot {

/// The level of a source, of falling liquid and of liquid fed from above. Each cell sideways costs one.
inline constexpr int kSourceBlockValue = 6;

/// The state of one tile of water or lava.
struct LiquidData {
    int liquidStrength = 0;
    Cell sourcePos;  ///< The source whose flow the tile belongs to; a source holds its own cell.

    /// What this tile gives the one beside it.
    LiquidData Weakened() const { return {liquidStrength - 1, sourcePos}; }
    /// What it gives the one below.
    LiquidData Fallen() const { return {kSourceBlockValue, sourcePos}; }

    bool operator==(const LiquidData&) const = default;
};

/// One work item of the flow: a cell, and the data that its processing starts from.
struct LiquidZone {
    Cell pos;
    LiquidData liquidData;

    bool operator==(const LiquidZone&) const = default;
};

}  // namespace brindlecot
