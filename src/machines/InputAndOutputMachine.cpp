/*
 * Stores finished products in output slots and holds an ended cycle back while a product has no
 * room. The parent's AttemptOutput calls OutputItems, and TakeItem calls AttemptOutput once a unit
 * has left, which gives a waiting cycle its next chance.
 */
#include "machines/InputAndOutputMachine.h"

#include <algorithm>

#include "world/WorldManager.h"

namespace brindlecot {

void InputAndOutputMachine::SetUp() {
    // Comes first because GetMachineBase reads a pointer that the parent's SetUp fills in.
    BaseMachine::SetUp();
    outputItems.Bind(OwnRecord(&SavableBlocks::inputAndOutputMachineDictionary).outputItems,
                     GetMachineBase().outputAmount, GetSite());
}

void InputAndOutputMachine::onDeactivate() {
    BaseMachine::onDeactivate();
    outputItems.Spill(GetSite());
}

bool InputAndOutputMachine::TakeItem(const ItemBase& item, float metaData) {
    if (!outputItems.Take(item.itemID, metaData)) return false;
    AttemptOutput();
    return true;
}

bool InputAndOutputMachine::OutputItems() {
    const MachineRecipeBase& recipe = GetRecipe();
    const auto isFull = [this](const ItemAndAmount& line) { return isOutputFull(line); };
    // Every line is checked before the first is stored, since a retry after a partial output would
    // produce the early lines again.
    if (isFull(recipe.finalItem) || std::ranges::any_of(recipe.altItems, isFull)) return false;
    Produce(recipe.finalItem);
    for (const ItemAndAmount& line : recipe.altItems) Produce(line);
    return true;
}

bool InputAndOutputMachine::isOutputFull(const ItemAndAmount& stack) const {
    return stack.amount > 0 && outputItems.IsFullWithItem(stack.item->itemID, stack.metaData);
}

void InputAndOutputMachine::AddItemToOutPut(const ItemAndAmount& stack) {
    ItemAndAmount rest = stack;
    while (rest.amount > 0 && outputItems.Add(*rest.item, rest.metaData)) --rest.amount;
    // OutputItems checked for one unit only: of 4 units with room for 2, two are stored and two
    // dropped.
    if (rest.amount > 0) Drop(rest);
}

void InputAndOutputMachine::Produce(const ItemAndAmount& stack) {
    AddItemToOutPut(stack);
    IItemProgress* progress = GetWorld().links.progress.Get();
    for (int unit = 0; progress && unit < stack.amount; ++unit) progress->ItemOutput(*stack.item);
}

}  // namespace brindlecot
