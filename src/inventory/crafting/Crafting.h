#pragma once

#include <vector>

#include "core/definitions/RecipeBase.h"

namespace brindlecot {

class PlayerInventory;

/// The rules of making things by hand. Ingredients are found in the toolbar, the bag and the output slot, and
/// count only with exactly the line's metaData.
namespace Crafting {

/// For each ingredient line, as much of it as the player has.
std::vector<ItemAndAmount> getItemsForRecipe(PlayerInventory& player, const RecipeBase& recipe);

bool CanCraft(PlayerInventory& player, const RecipeBase& recipe, bool atWorkbench);

/// Takes every ingredient and puts the result into the output slot, or takes nothing and makes nothing.
void CraftItem(PlayerInventory& player, const RecipeBase& recipe, bool atWorkbench);

/// Puts new units into the output slot for nothing; only one of an item that does not stack.
void SpawnItem(PlayerInventory& player, const ItemBase& item, int amount);

}  // namespace Crafting
}  // namespace brindlecot
