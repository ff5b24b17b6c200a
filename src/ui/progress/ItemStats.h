#pragma once

#include <string_view>
#include <unordered_map>

#include "core/Stats.h"
#include "save/records/SavedList.h"
#include "world/WorldLinks.h"

namespace brindlecot {

/// Turns what happens to items into "Tracking" events. Machines report every unit they make, so no name is
/// built here: the objectives that name an item, such as "Craft Oak Planks", are indexed beforehand.
class ItemStats : public IItemProgress {
public:
    void ItemCrafted(const ItemBase& item) override;
    void ItemOutput(const ItemBase& item) override;
    void ItemPickedup(const ItemBase& item) override;
    void ItemPlaced(const ItemBase& item) override;

protected:
    /// The record has to outlive this object.
    void IndexObjectives(const ProgressTracker& record);

private:
    /// The objectives that are one verb followed by an item's name.
    struct Verb {
        void Report(const ItemBase& item) const;

        std::string_view prefix;
        std::unordered_map<int, std::string_view> objectiveByItem{};
    };

    Verb craft{Stats::kCraft};
    Verb output{Stats::kOutput};
    Verb pickup{Stats::kPickup};
    Verb place{Stats::kPlace};
};

}  // namespace brindlecot
