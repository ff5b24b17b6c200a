#pragma once

#include <algorithm>
#include <unordered_map>

#include "engine/math/Cell.h"
#include "engine/math/Rect.h"

namespace brindlecot {

/// Files things by the square of a coarse grid that holds their centre. Nothing wider or taller than the
/// largest side may be filed so, and then nothing reaches more than half of it out of its square: a search
/// grows by that much and stays cheap, while the few larger things are kept apart by the caller.
struct CentreGrid {
    float cellSide;
    float largestSide;

    Cell CellOf(Vec2 point) const { return Cell::Nearest(point / cellSide); }
    bool IsOversized(const Rect& bounds) const { return std::max(bounds.w, bounds.h) > largestSide; }

    /// Visits every filled square of `cells` that may hold something reaching the area.
    template <class Bucket, class Visitor>
    void ForEachNear(const std::unordered_map<Cell, Bucket>& cells, const Rect& area, Visitor visit) const {
        const Rect reach = area.Grown(largestSide / 2);
        // An area of more squares than the table holds is walked faster through the table.
        if ((reach.w / cellSide) * (reach.h / cellSide) > static_cast<float>(cells.size())) {
            for (const auto& [cell, bucket] : cells) visit(bucket);
            return;
        }
        const Cell first = CellOf(reach.Min());
        const Cell last = CellOf(reach.Max());
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                if (const auto found = cells.find({x, y}); found != cells.end()) visit(found->second);
            }
        }
    }
};

}  // namespace brindlecot
