#pragma once

#include <string>
#include <vector>

#include "core/definitions/ItemAndAmount.h"

namespace brindlecot {

/// One job that a machine can do.
struct MachineRecipeBase {
    /// For messages to whoever authors the recipes: its table and its number there, counted from 0.
    std::string name;
    float timeMultiplier = 1;
    float powerMultiplier = 1;
    std::vector<ItemAndAmount> recipeItems;
    ItemAndAmount finalItem;              ///< Empty when the job gives no fixed item.
    std::vector<ItemAndAmount> altItems;  ///< By-products, or the weighted list of a sieve or washer.
    bool altFunctionRecipe = false;       ///< A table of the machine's own, which need not fit its slots.
};

}  // namespace brindlecot
