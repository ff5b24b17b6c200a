/*
 * Draws a random tree row by row from the sapling's cell upwards: a trunk in column 0, with leaves
 * around and above it.
 */
#include "environment/plants/TreeShape.h"

namespace brindlecot {

namespace {

constexpr int kFreshWidthOdds = 20;

// A row keeps the width one time in three. Otherwise the width moves by one or, one time in
// twenty, is drawn anew.
int NextWidth(int width, const TreeBase& kind, Random& random) {
    constexpr int kChanges[] = {0, -1, 1};
    const int change = kChanges[random.Range(0, static_cast<int>(std::size(kChanges)))];
    if (change == 0) return width;
    return random.Range(0, kFreshWidthOdds) == 0 ? random.Range(kind.minLeafWidth, kind.maxLeafWidth)
                                                 : width + change;
}

}  // namespace

TreeShape TreeShape::Draw(const TreeBase& kind, Random& random) {
    TreeShape shape{.height = random.Range(kind.minTreeHeight, kind.maxTreeHeight)};
    int width = random.Range(kind.minLeafWidth, kind.maxLeafWidth);
    for (int row = 0; row <= shape.height; ++row) {
        width = NextWidth(width, kind, random);
        const bool aboveTrunk = row > shape.height - kLeafRowsAboveTrunk;
        // Halving drops the remainder, so widths of 4 and 5 both span five columns, -2 to 2.
        for (int column = -(width / 2); column <= width / 2; ++column) {
            if (column == 0 && !aboveTrunk) {
                shape.logs.push_back({column, row});
            } else if (aboveTrunk || row > shape.height / 3) {
                // For a height of 8, 8 / 3 gives 2, so leaves beside the trunk begin in row 3.
                shape.leaves.push_back({column, row});
            }
        }
    }
    return shape;
}

}  // namespace brindlecot
