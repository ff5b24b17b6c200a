/*
 * Settles which item comes out first, then rolls the amount again for the kinds that come by the
 * handful.
 */
#include "machines/Siftings.h"

#include "core/ItemIds.h"
#include "engine/Engine.h"
#include "world/RandomObjectSelector.h"

namespace brindlecot {
namespace {

constexpr int kLargestHandful = 3;

}  // namespace

ItemAndAmount DrawSiftings(const MachineRecipeBase& recipe) {
    const ItemBase* pick = RandomObjectSelector::AlwaysGetRandomItemFromDropChances(recipe.altItems);
    ItemAndAmount siftings = pick ? ItemAndAmount{pick, 1, pick->metaData} : recipe.finalItem;
    // The ceiling of the roll depends on the source: the common handful for a drawn item, its own
    // amount for a fixed product.
    if (ItemIds::Contains(ItemIds::kSievedByTheHandful, siftings.item->itemID))
        siftings.amount = GetEngine().GetRandom().Range(1, pick ? kLargestHandful + 1 : siftings.amount);
    return siftings;
}

}  // namespace brindlecot
