/*
 * Shows a recipe's ingredient lines on a fixed row of buttons that are reused from recipe to
 * recipe. `UpdateIngredientList` compares what the player has with what each line needs, and
 * `SelectIngredient` hands the pressed item to the callback. The outline on a button is the only
 * record here of which one is selected.
 */
#include "inventory/crafting/IngredientList.h"

#include <fmt/format.h>

#include "core/EventManager.h"
#include "inventory/crafting/Crafting.h"

namespace brindlecot {
namespace {

constexpr float kButtonGap = 6;

}  // namespace

IngredientList::IngredientList(std::function<void(const ItemBase&)> onSelected)
    : Row(kButtonGap), onSelected(std::move(onSelected)) {
    for (std::size_t index = 0; index < kButtonCount; ++index) {
        ingredientButtons[index] = &Add<PickCell>(Place::Size(Theme::kTouchSize, Theme::kTouchSize),
                                                  fmt::format("ingredient.{}", index),
                                                  [this, index](ItemCell&) { SelectIngredient(index); });
    }
}

void IngredientList::UpdateIngredientList(const RecipeBase* recipe, PlayerInventory& player) {
    const auto found = recipe ? Crafting::getItemsForRecipe(player, *recipe) : std::vector<ItemAndAmount>{};
    for (std::size_t index = 0; index < kButtonCount; ++index) {
        PickCell& button = *ingredientButtons[index];
        button.SetOutline(false);
        button.SetVisible(index < found.size());
        // With no recipe `found` is empty, so each button is skipped here before the null `recipe`
        // would be read.
        if (!button.IsVisible()) continue;
        const ItemAndAmount& line = recipe->recipeItems[index];
        // `found` follows the recipe's order and is capped at the amount needed: for a line of 4,
        // holding 3 gives 3, which is lacking, and holding 9 gives 4, which is enough.
        const bool enough = found[index].amount >= line.amount;
        button.SetItem(*line.item);
        button.SetCount(line.amount);
        button.SetLacking(!enough);
        button.SetFrame(enough ? "ui_slot" : "ui_slot_lacking");
    }
}

void IngredientList::SelectIngredient(std::size_t index) {
    PickCell& selected = *ingredientButtons[index];
    // A second press would bring back a tooltip that the player has since put away.
    if (selected.HasOutline()) return;
    EventManager::TriggerEvent(Events::kIngredientSelected);
    for (PickCell* button : ingredientButtons) button->SetOutline(button == &selected);
    onSelected(selected.GetItem());
}

}  // namespace brindlecot
