#include <unordered_map>
#include <utility>

#include "content_check/Checks.h"
#include "core/ItemIds.h"
#include "core/definitions/MachineBase.h"

namespace brindlecot {
namespace {

/// A price under this can only come from going round a loop that gains.
constexpr double kFree = 1e-12;
/// Prices that fall by less than this share have settled.
constexpr double kSettled = 1e-6;

struct Conversion {
    std::vector<ItemAndAmount> inputs;
    ItemAndAmount output;
};

/// Everything that turns items into a fixed amount of another. Growth and random draws are meant to gain.
std::vector<Conversion> ListConversions(const DataManager& data) {
    std::vector<Conversion> conversions;
    for (const RecipeBase& recipe : data.GetRecipes())
        conversions.push_back({recipe.recipeItems, recipe.finalItem});
    for (const ItemBase* item : data.ReturnAllItems()) {
        const auto* block = item->As<BlockBase>();
        if (block && block->blockDropMode == BlockDropMode::DROP_ALT) {
            for (const ItemAndAmount& drop : block->altDropItems)
                conversions.push_back({{{item, 1, 0}}, drop});
        }
        const auto* machine = item->As<MachineBase>();
        if (!machine || ItemIds::Contains(ItemIds::kElectricComposters, item->itemID)) continue;
        for (const MachineRecipeBase& job : machine->recipes) {
            if (!job.finalItem.IsEmpty()) conversions.push_back({job.recipeItems, job.finalItem});
        }
    }
    return conversions;
}

}  // namespace

/// Prices every item at 1, then lowers each price to what its cheapest conversion costs until none falls.
void CheckCraftingLoops(const DataManager& data, Findings& findings) {
    const std::vector<Conversion> conversions = ListConversions(data);
    std::unordered_map<const ItemBase*, double> prices;
    for (const ItemBase* item : data.ReturnAllItems()) prices[item] = 1;

    for (bool falling = true; std::exchange(falling, false);) {
        for (const auto& [inputs, output] : conversions) {
            double cost = 0;
            for (const ItemAndAmount& input : inputs)
                cost += prices[input.item] * input.amount / output.amount;
            if (cost >= prices[output.item] * (1 - kSettled)) continue;
            prices[output.item] = cost;
            falling = true;
            if (!findings.Expect(cost > kFree, *output.item, "no loop of recipes that makes it from nothing"))
                return;
        }
    }
}

}  // namespace brindlecot
