#pragma once

#include <algorithm>

#include "core/definitions/MachineRecipeBase.h"

namespace brindlecot {

/// Reads a recipe as a table whose lines say what one unit of each item is worth, in compost points or in
/// lava. 0 for an item that it does not list.
inline float GetWorth(const MachineRecipeBase& table, int itemID) {
    const auto line = std::ranges::find(table.recipeItems, itemID,
                                        [](const ItemAndAmount& entry) { return entry.item->itemID; });
    return line == table.recipeItems.end() ? 0 : static_cast<float>(line->amount);
}

}  // namespace brindlecot
