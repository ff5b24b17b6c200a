#pragma once

#include "core/definitions/ItemBase.h"
#include "engine/widgets/Panel.h"

namespace brindlecot {

class Button;
class IngredientList;
class PlayerInventory;
class RecipeList;
class RecipeManager;
class Tooltip;

/// Shows the `RecipeManager`: tabs over the list, then the ingredients, the craft button and the output slot.
/// The creative list has its spawn buttons in place of the ingredients and the craft button.
class CraftingPanel final : public Panel {
public:
    CraftingPanel(RecipeManager& recipes, PlayerInventory& player, Tooltip& tooltip);

private:
    void AddTabs(Widget& row);
    void AddHeading(Widget& line);
    void AddStrip(Widget& strip);
    void AddActions(Widget& row);

    void Refresh();
    void RefreshTabs();
    void ShowIngredient(const ItemBase& item);
    void GoToRecipe(const ItemBase& item);

    RecipeManager& recipes;
    PlayerInventory& player;
    Tooltip& tooltip;
    std::vector<Button*> catagoryButtons;
    Label* tabName = nullptr;
    Label* benchNote = nullptr;
    RecipeList* list = nullptr;
    IngredientList* ingredients = nullptr;
    Label* chooseHint = nullptr;
    Widget* creativePanel = nullptr;
    Label* selectedName = nullptr;
    Button* craftButton = nullptr;
};

}  // namespace brindlecot
