#pragma once

#include <cstddef>
#include <vector>

#include "core/Enums.h"

namespace brindlecot {

/// One saved slot; empty unless given values.
struct InventoryData {
    static constexpr int kEmpty = -1;

    [[nodiscard]] bool IsEmpty() const { return itemID == kEmpty; }
    bool operator==(const InventoryData&) const = default;

    int itemID = kEmpty;
    int quantity = kEmpty;
    float metaData = kEmpty;
};

/// One saved slot of an item pipe's buffer; empty unless given values.
struct InventoryDataWithDirection {
    bool operator==(const InventoryDataWithDirection&) const = default;

    int itemID = InventoryData::kEmpty;
    int quantity = InventoryData::kEmpty;
    float metaData = InventoryData::kEmpty;
    FacingDirect facingDirect = FacingDirect::UP;
};

/// Saved slots in slot order. A list read from a file may be of any length: its owner resizes it to the
/// slots it has, which pads it with empty ones.
using SavedSlots = std::vector<InventoryData>;

/// One of the player's inventories.
struct Inventory {
    SavedSlots inventoryItems;
};

/// The armour slots of the character window.
struct CharacterWindowInvSave {
    explicit CharacterWindowInvSave(std::size_t slotCount = 0) : items(slotCount) {}

    SavedSlots items;
};

}  // namespace brindlecot
