#pragma once

#include <functional>

#include "core/definitions/RecipeBase.h"
#include "engine/widgets/LinearLayout.h"
#include "inventory/widgets/PickCell.h"

namespace brindlecot {

class PlayerInventory;

/// The buttons "ingredient.0" to "ingredient.8": one for each line of a recipe, red where units are lacking.
class IngredientList final : public Row {
public:
    explicit IngredientList(std::function<void(const ItemBase&)> onSelected);

    /// Null clears the buttons. None is selected afterwards.
    void UpdateIngredientList(const RecipeBase* recipe, PlayerInventory& player);

private:
    static constexpr std::size_t kButtonCount = 9;

    void SelectIngredient(std::size_t index);

    std::function<void(const ItemBase&)> onSelected;
    std::array<PickCell*, kButtonCount> ingredientButtons{};
};

}  // namespace brindlecot
