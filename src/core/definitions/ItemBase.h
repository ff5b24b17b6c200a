#pragma once

#include <string>

#include "core/Enums.h"
#include "engine/graphics/Sprite.h"

namespace brindlecot {

/// The definition of an item: shared, read-only, and alive for the whole run.
struct ItemBase {
    static constexpr int kEmptyID = -1;

    /// Stands for an empty slot, an empty hand or no drop.
    static const ItemBase& Empty() {
        static const ItemBase empty;
        return empty;
    }

    virtual ~ItemBase() = default;

    bool IsEmpty() const { return itemID == kEmptyID; }
    /// These wear with each use, strike with their own damage and are held as tools are.
    bool IsToolOrWeapon() const { return itemType == ItemTypes::TOOLS || itemType == ItemTypes::WEAPONS; }

    /// This definition as one of its kinds, or null when it is not of that kind.
    template <typename Kind>
    const Kind* As() const {
        return dynamic_cast<const Kind*>(this);
    }

    int itemID = kEmptyID;               ///< Stored in saved slots.
    std::string itemName;                ///< Stored in the saved block map, and the key of the item's texts.
    const Sprite* itemSprite = nullptr;  ///< Null only in the empty item.
    ItemTypes itemType = ItemTypes::NULL_;
    int stackLimit = 0;
    std::string description;  ///< In English; players are shown the text tables' entry.
    float burnTime = 0;       ///< Seconds that one unit burns; 0 for an item that is no fuel.
    ItemCatagory itemCatagory = ItemCatagory::NULL_;
    float metaData = 0;  ///< What a new stack starts with: a tool's full durability, else 0.
};

}  // namespace brindlecot
