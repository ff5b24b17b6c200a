#pragma once

#include "machines/PoweredMachine.h"

namespace brindlecot {

/// Crafts the hand recipe of the item chosen as its blueprint; it needs no workbench. A cycle keeps the
/// recipe it began with, whatever becomes of the blueprint.
class AutoCrafter final : public PoweredMachine {
public:
    /// The empty item when nothing is chosen.
    const ItemBase& GetBlueprint() const {
        return selectedRecipe ? *selectedRecipe->finalItem.item : ItemBase::Empty();
    }
    /// What the blueprint takes for each craft; null when nothing is chosen.
    const MachineRecipeBase* GetBlueprintRecipe() const {
        return selectedRecipe ? &*selectedRecipe : nullptr;
    }
    /// An item without a hand recipe is refused. The empty item clears the choice, which cancels a cycle
    /// that has not ended.
    void Choose(const ItemBase& item);

    void BuildWindow(BlockWindow& window) override;

private:
    void SetUp() override;
    const MachineRecipeBase* FindRecipe(int recipeNum) const override;
    bool CanGoOn() const override { return selectedRecipe && PoweredMachine::CanGoOn(); }

    int* itemID = nullptr;
    std::optional<MachineRecipeBase> selectedRecipe;
    /// Of a cycle that began under an earlier blueprint.
    std::optional<MachineRecipeBase> formerRecipe;
};

}  // namespace brindlecot
