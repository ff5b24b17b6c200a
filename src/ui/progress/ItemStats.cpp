/*
 * Keeps one table per verb, from item ID to the name of the saved objective, so that reporting an
 * item costs a hash lookup instead of building a string. An item event first tracks the objective
 * that names the item, if there is one, and then the general stats the item counts towards.
 */
#include "ui/progress/ItemStats.h"

#include "core/CraftStats.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/ItemIds.h"
#include "core/Stats.h"

namespace brindlecot {

void ItemStats::IndexObjectives(const ProgressTracker& record) {
    for (const auto& entry : record.SavedObjectives) {
        // This view points into the record's own key and stays in the tables, so the keys must not
        // move or disappear after indexing. ProgressManager adds its missing objectives first for
        // that reason.
        const std::string_view objective = entry.first;
        for (Verb* verb : {&craft, &output, &pickup, &place}) {
            if (!objective.starts_with(verb->prefix)) continue;
            // What follows the prefix has to be an item's name; other objectives get no entry
            // here.
            if (const ItemBase* item = GetData().GetItemByName(objective.substr(verb->prefix.size())))
                verb->objectiveByItem[item->itemID] = objective;
        }
    }
}

void ItemStats::Verb::Report(const ItemBase& item) const {
    const auto found = objectiveByItem.find(item.itemID);
    if (found != objectiveByItem.end()) Track(found->second);
}

void ItemStats::ItemCrafted(const ItemBase& item) {
    craft.Report(item);
    if (const std::optional<std::string_view> stat = KindStatOfCrafted(item)) Track(*stat);
    Track(Stats::kItemsCrafted);
}

void ItemStats::ItemOutput(const ItemBase& item) {
    output.Report(item);
    if (item.itemType == ItemTypes::PLANTS && ItemIds::Contains(ItemIds::kSeeds, item.itemID))
        Track(Stats::kOutputPlantableSeed);
}

void ItemStats::ItemPickedup(const ItemBase& item) {
    pickup.Report(item);
    Track(Stats::kItemsPickedUp);
    if (ItemIds::Contains(ItemIds::kCrops, item.itemID)) Track(Stats::kPickupCrop);
}

void ItemStats::ItemPlaced(const ItemBase& item) {
    place.Report(item);
    if (ItemIds::Contains(ItemIds::kSeeds, item.itemID)) Track(Stats::kPlantSeed);
}

}  // namespace brindlecot
