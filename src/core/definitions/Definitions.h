#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/definitions/AdItemBracket.h"
#include "core/definitions/Chapter.h"
#include "core/definitions/HandRecipes.h"
#include "core/definitions/MobDropBase.h"
#include "core/definitions/RecipeBase.h"
#include "core/definitions/SkinBase.h"
#include "core/definitions/TrackerWrapper.h"
#include "core/definitions/TreeBase.h"

namespace brindlecot {

/// Everything that is authored under assets/data, in authored order. Its parts point at each other, and
/// moving the whole keeps those pointers valid.
struct Definitions {
    std::vector<std::unique_ptr<ItemBase>> items;
    std::map<std::string, std::string> itemFiles;  ///< Where each item is authored, by name.
    std::vector<RecipeBase> recipes;
    HandRecipes handRecipes;
    std::vector<TreeBase> trees;
    std::vector<MobDropBase> mobDrops;
    std::vector<SkinBase> skins;
    std::vector<Chapter> chapters;
    std::vector<TrackerWrapper> trackerList;
    std::vector<AdItemBracket> adItemBrackets;
};

}  // namespace brindlecot
