#pragma once

#include <string>

#include "core/definitions/BlockBase.h"

namespace brindlecot {

/// A kind of tree. Each range includes its minimum and excludes its maximum; times are in seconds.
struct TreeBase {
    std::string name;  ///< Stored in a tree's save record.
    const ItemBase* sapling = nullptr;
    const ItemBase* log = nullptr;
    const ItemBase* leaf = nullptr;
    const ItemBase* silk = nullptr;
    const BlockBase* infectedLeaf = nullptr;  ///< Its first alternative drop sets the odds of silk.
    const ItemBase* fruitDrop = nullptr;
    float saplingChance = 0;  ///< A decaying leaf drops a sapling one time in this many.
    float fruitChance = 0;
    int minGrowTime = 0;
    int maxGrowTime = 0;
    int minTreeHeight = 0;
    int maxTreeHeight = 0;
    int minLeafWidth = 0;
    int maxLeafWidth = 0;
    int minLeafDeacyTime = 0;
    int maxLeafDecayTime = 0;
};

}  // namespace brindlecot
