#include "content_check/Checks.h"
#include "environment/plants/TreeShape.h"

namespace brindlecot {
namespace {

/// A row narrower than this has no cells, not even the trunk's.
constexpr int kNarrowestRow = -1;

}  // namespace

void CheckTrees(const DataManager& data, Findings& findings) {
    for (const TreeBase& tree : data.GetTrees()) {
        const auto expect = [&](bool holds, std::string_view expected) {
            return findings.Expect(holds, DataFiles::kTrees, tree.name, expected);
        };
        if (!expect(tree.sapling && tree.log && tree.leaf && tree.silk && tree.infectedLeaf && tree.fruitDrop,
                    "a sapling, log, leaf, silk, infectedLeaf and fruitDrop")) {
            continue;
        }
        expect(tree.log->As<BlockBase>() && tree.leaf->As<BlockBase>(), "blocks as its log and leaf");
        expect(!tree.infectedLeaf->altDropItems.empty(), "an infectedLeaf with a drop, for the odds of silk");
        expect(tree.minGrowTime < tree.maxGrowTime && tree.minTreeHeight < tree.maxTreeHeight &&
                   tree.minLeafWidth < tree.maxLeafWidth && tree.minLeafDeacyTime < tree.maxLeafDecayTime,
               "every minimum to be below its maximum");
        // The crown may narrow by one in every row up to that of the tallest tree's top log.
        const int mostTrunkRows = tree.maxTreeHeight - TreeShape::kLeafRowsAboveTrunk;
        expect(tree.minTreeHeight >= TreeShape::kLeafRowsAboveTrunk &&
                   tree.minLeafWidth - mostTrunkRows >= kNarrowestRow,
               "heights and widths that always give a top trunk log");
    }
}

}  // namespace brindlecot
