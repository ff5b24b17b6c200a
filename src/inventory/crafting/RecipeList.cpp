/*
 * Mirrors the list of `RecipeManager` in a grid of cells that grows as needed and is never cut
 * back. A cell stands for a position, not for an entry, so `Refresh` has to refill the cells
 * whenever the list is rebuilt or sorted again, and `Pick` looks up what lies at its index.
 */
#include "inventory/crafting/RecipeList.h"

#include "engine/widgets/GridLayout.h"
#include "inventory/crafting/RecipeManager.h"
#include "inventory/widgets/Tooltip.h"

namespace brindlecot {
namespace {

constexpr int kColumns = 8;
constexpr float kCellSize = 70;
constexpr float kCellGap = 6;

std::string IdOf(const RecipeData& entry, std::span<const RecipeData> list) {
    const std::string id = (entry.recipe ? "recipe." : "item.") + entry.item->itemSprite->name;
    const auto earlier = std::ranges::count_if(list, [&](const RecipeData& other) {
        // Counts by recipe address and not by position, so an id stays with its recipe when the
        // list is sorted anew. One lower address makes the id end in ".2".
        return other.item == entry.item && other.recipe < entry.recipe;
    });
    return earlier == 0 ? id : fmt::format("{}.{}", id, earlier + 1);
}

}  // namespace

RecipeList::RecipeList(RecipeManager& recipes, Tooltip& tooltip)
    : ScrollView("recipes"),
      recipes(recipes),
      tooltip(tooltip),
      grid(Add<GridLayout>(kColumns, Vec2{kCellSize, kCellSize}, kCellGap)) {}

void RecipeList::Refresh() {
    const std::span<const RecipeData> list = recipes.GetList();
    while (cells.size() < list.size()) {
        cells.push_back(&grid.Add<PickCell>("", [this, index = cells.size()](ItemCell&) { Pick(index); }));
    }
    for (std::size_t index = 0; index < cells.size(); ++index) {
        cells[index]->SetVisible(index < list.size());
        if (index < list.size()) Fill(*cells[index], list[index]);
    }
}

void RecipeList::RevealSelected() {
    for (const PickCell* cell : cells) {
        if (cell->IsVisible() && cell->HasOutline()) Reveal(*cell);
    }
}

void RecipeList::Pick(std::size_t index) {
    // A copy, because `Select` sorts the list, after which a reference could show another entry.
    const RecipeData entry = recipes.GetList()[index];
    recipes.Select(entry);
    tooltip.Activate(*entry.item);
}

void RecipeList::Fill(PickCell& cell, const RecipeData& entry) const {
    const int amount = entry.recipe ? entry.recipe->finalItem.amount : 0;
    cell.SetId(IdOf(entry, recipes.GetList()));
    cell.SetItem(*entry.item);
    // A yield of 4 is shown as 4, while a single unit or a bare item gets 0.
    cell.SetCount(amount > 1 ? amount : 0);
    cell.SetFaded(!entry.isCraftable);
    cell.SetFrame(entry.isCraftable ? "ui_recipe" : "ui_recipe_lacking");
    cell.SetOutline(recipes.IsSelected(entry));
}

}  // namespace brindlecot
