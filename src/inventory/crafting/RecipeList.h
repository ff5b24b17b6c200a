#pragma once

#include "engine/widgets/ScrollView.h"
#include "inventory/widgets/PickCell.h"

namespace brindlecot {

class RecipeManager;
class Tooltip;
struct RecipeData;

/// The scrolling grid of the current tab. A cell's id is "recipe." or "item." and its item's sprite name,
/// with ".2" for the second recipe of one item.
class RecipeList final : public ScrollView {
public:
    RecipeList(RecipeManager& recipes, Tooltip& tooltip);

    void Refresh();
    void RevealSelected();

private:
    void Pick(std::size_t index);
    void Fill(PickCell& cell, const RecipeData& entry) const;

    RecipeManager& recipes;
    Tooltip& tooltip;
    Widget& grid;
    /// Kept from list to list; those beyond its end are hidden.
    std::vector<PickCell*> cells;
};

}  // namespace brindlecot
