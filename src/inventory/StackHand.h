#pragma once

#include <map>

#include "engine/math/Rect.h"
#include "inventory/InventoryScript.h"

namespace brindlecot {

/// A stack under a finger. It is in no slot, but remembers the one it came from.
struct ItemData {
    ItemAndAmount stack;
    Handle<InventoryScript> invScript;
    int slot = 0;
    Vec2 position;
    bool hasDragged = false;
};

/// The stacks that fingers have lifted, one each, and the rules by which they are put down. Whatever a slot
/// will not take falls at the player's feet. A finger that holds nothing is ignored.
class StackHand {
public:
    explicit StackHand(PlayerInventory& player) : player(player) {}

    PlayerInventory& GetPlayer() const { return player; }
    /// By finger.
    const std::map<int, ItemData>& GetLifted() const { return lifted; }
    const ItemData* Find(int finger) const;
    bool IsDraggingOver(const Rect& area) const;

    void Lift(int finger, InventoryScript& grid, int slot, Vec2 position);
    void Drag(int finger, Vec2 position);
    /// Settles in an empty slot, merges with its own item, and changes places with any other.
    void Drop(int finger, InventoryScript& grid, int slot);

    /// Back to the slot it came from, or into the bag when that has gone with its block.
    void PutBack(int finger);
    void PutBackAll();
    void PutBackUndragged();

private:
    std::optional<ItemData> Release(int finger);
    void Displace(const ItemAndAmount& displaced, const ItemData& dropped);

    PlayerInventory& player;
    std::map<int, ItemData> lifted;
};

}  // namespace brindlecot
