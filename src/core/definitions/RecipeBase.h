#pragma once

#include <vector>

#include "core/definitions/ItemAndAmount.h"

namespace brindlecot {

/// A recipe for crafting by hand or in an auto-crafter.
struct RecipeBase {
    RecipeCatagory catagory = RecipeCatagory::BASE;
    std::vector<ItemAndAmount> recipeItems;
    ItemAndAmount finalItem;
    bool requiresWorkbench = false;
    int sortOrder = 0;
};

}  // namespace brindlecot
