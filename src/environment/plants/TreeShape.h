#pragma once

#include <vector>

#include "core/definitions/TreeBase.h"
#include "engine/math/Cell.h"
#include "engine/math/Random.h"

namespace brindlecot {

/// The blocks of one tree, as cells counted from its sapling. The crown's width wanders from row to row.
struct TreeShape {
    /// Rows of leaves alone at the top, so that a tree of height h has its top log in row h - this.
    static constexpr int kLeafRowsAboveTrunk = 3;

    static TreeShape Draw(const TreeBase& kind, Random& random);

    /// The row of the topmost leaves.
    int height = 0;

    /// From the bottom up; the leaves live as long as the last of these.
    std::vector<Cell> logs;
    std::vector<Cell> leaves;
};

}  // namespace brindlecot
