/*
 * Moves units in and out of a slot store, for the player's own grids and for those of block
 * windows. Adding works unit by unit: the store looks for room, the bag may pass the unit on to
 * the toolbar, and what finds no place is dropped at the player's feet. AddUnit and UseItemInSlot
 * have the held item read again only when a slot gains its first unit or loses its last.
 */
#include "inventory/InventoryScript.h"

#include "core/DataManager.h"
#include "inventory/PlayerInventory.h"
#include "inventory/window/IAltUI.h"
#include "world/WorldManager.h"

namespace brindlecot {
namespace {

// Both are negative, so a result below 0 means that there is no stack to join. Here -1 promises an
// empty slot, unlike the -1 of FindItemSlot.
constexpr int kNoStackButRoom = -1;
constexpr int kNoRoom = -2;

/// What getStackSlot answers for the slot that the store chose for a unit.
int StackSlotOf(const SlotStore& store, int room) {
    if (room == SlotStore::kNoSlot) return kNoRoom;
    return store[room].IsEmpty() ? kNoStackButRoom : room;
}

}  // namespace

InventoryScript::InventoryScript(InventoryType inventoryType, SlotStore& store, PlayerInventory& player)
    : inventoryType(inventoryType), store(store), player(player) {}

InventoryScript::InventoryScript(IAltUI& owner, SlotStore& store, PlayerInventory& player)
    : inventoryType(InventoryType::MACHINE), store(store), player(player), lastAltUi(owner) {}

void InventoryScript::AddUnit(int itemNumber, int slotNum, float metaData, bool pickedUp) {
    const ItemBase* item = GetData().GetItemByID(itemNumber);
    // An ID without a definition adds nothing and drops nothing.
    if (!item) return;
    const int room = store.FindRoom(itemNumber, metaData);
    const bool isBag = inventoryType == InventoryType::MAIN;
    // A unit that finds no stack of its own in the bag goes to the toolbar while that has room, even when the
    // bag is full: dropped instead, it could fall from the island before it is picked up.
    if (isBag && slotNum == kChoose && StackSlotOf(store, room) < 0 &&
        !player.GetToolbar().isFullCheckWithItem(itemNumber, metaData)) {
        // The toolbar's own AddUnit finishes the job, and returning here keeps the pickup from
        // being counted twice.
        return player.GetToolbar().AddUnit(itemNumber, kChoose, metaData, pickedUp);
    }
    if (room == SlotStore::kNoSlot) return player.DropAtFeet({item, 1, metaData});

    const int slot = slotNum == kChoose ? room : slotNum;
    const bool opensStack = store[slot].IsEmpty();
    if (!opensStack && store[slot].item != item) return player.DropAtFeet({item, 1, metaData});

    store.AddAt(slot, *item, metaData);
    if (opensStack) RefreshSlot();
    const Handle<IItemProgress>& progress = GetWorld().links.progress;
    if (pickedUp && progress && (isBag || inventoryType == InventoryType::TOOLBAR))
        progress->ItemPickedup(*item);
}

void InventoryScript::AddMultipleItems(int itemNum, int slotNum, int quantity, float metaData) {
    // Each unit looks for room anew, so with kChoose a quantity may spread over several stacks and
    // the rest fall.
    for (int unit = 0; unit < quantity; ++unit) AddItem(itemNum, slotNum, metaData);
}

void InventoryScript::Rehouse(const ItemAndAmount& stack) {
    for (int unit = 0; unit < stack.amount; ++unit)
        AddUnit(stack.item->itemID, kChoose, stack.metaData, false);
}

int InventoryScript::getStackSlot(int itemID, float metaData) const {
    return StackSlotOf(store, store.FindRoom(itemID, metaData));
}

bool InventoryScript::UseItem(int itemNumber, float metaData) {
    return UseItemInSlot(store.Find(itemNumber, metaData));
}

bool InventoryScript::UseItemInSlot(int slot) {
    if (!store.TakeAt(slot)) return false;
    // While units are left in the slot, the held item is still the same.
    if (store[slot].IsEmpty()) RefreshSlot();
    return true;
}

bool InventoryScript::UseItemInMainInventories(int itemNumber, float metaData, bool metaSpecific) {
    // The toolbar is asked only when this grid gave nothing, so at most one unit goes.
    return UseItemInSlot(FindItemSlot(itemNumber, metaData, metaSpecific)) ||
           player.GetToolbar().UseItem(itemNumber, metaData);
}

bool InventoryScript::ExchangeOne(int usedID, float metaData, std::optional<int> givenID) {
    // Taking comes first: a last unit frees its slot, which the given one may then fill.
    if (!UseItemInMainInventories(usedID, metaData, true)) return false;
    if (givenID) AddItem(*givenID, kChoose, 0);
    return true;
}

void InventoryScript::UseMultipleItems(int itemNum, int quantity, float metaData, bool metaSpecific) {
    // A shortage goes unreported: asked for 5 with 3 held, it takes 3.
    for (int unit = 0; unit < quantity; ++unit) UseItemInMainInventories(itemNum, metaData, metaSpecific);
}

void InventoryScript::RemoveItemStack(int itemNumber, int amount, float metaData) {
    const auto firstWhere = [&](auto holds) {
        for (int slot = 0; slot < store.GetSize(); ++slot) {
            const ItemAndAmount& stack = store[slot];
            if (stack.item->itemID == itemNumber && stack.metaData == metaData && holds(stack.amount))
                return slot;
        }
        return SlotStore::kNoSlot;
    };
    // With stacks of 8, 3 and 5, an amount of 5 takes the third whole, while 4 leaves 4 in the
    // first. Smaller stacks are not combined: for 5, two stacks of 3 give no slot.
    int chosen = firstWhere([amount](int held) { return held == amount; });
    if (chosen == SlotStore::kNoSlot) chosen = firstWhere([amount](int held) { return held > amount; });
    if (store.TakeAt(chosen, amount)) RefreshSlot();
}

void InventoryScript::ClearInventorys() {
    store.Clear();
    RefreshSlot();
    if (inventoryType == InventoryType::MAIN) player.GetToolbar().ClearInventorys();
}

void InventoryScript::EmptyItems() {
    // Set gives back what the slot held, so each slot is already empty when its stack is thrown.
    for (int slot = 0; slot < store.GetSize(); ++slot) player.DropAtFeet(store.Set(slot, {}));
    InventoryUpdated();
}

InventoryType InventoryScript::FindItemInMainInventories(const ItemBase& item, float metaData,
                                                         bool metaSpecific) const {
    const auto holder = player.FindInMainInventories(item.itemID, metaData, metaSpecific);
    return holder ? holder->grid->inventoryType : InventoryType::STANDARD;
}

int InventoryScript::FindItemSlot(int itemID, float metaData, bool metaSpecific) const {
    return metaSpecific ? store.Find(itemID, metaData) : store.Find(itemID);
}

bool InventoryScript::checkIfItemAdded(const ItemBase& item, float metaData) const {
    return store.Find(item.itemID, metaData) != SlotStore::kNoSlot;
}

void InventoryScript::ChangeMetaData(float newValue, int slotNum) {
    // The new value applies to the whole stack, whose item and amount stay.
    store.Set(slotNum, {store[slotNum].item, store[slotNum].amount, newValue});
}

Inventory InventoryScript::SaveInventory() const {
    Inventory saved;
    // Empty slots are saved as well, since a stack's place in the list is its slot number on
    // loading.
    for (const ItemAndAmount& stack : GetItems()) saved.inventoryItems.push_back(ToSavedStack(stack));
    return saved;
}

std::vector<ItemAndAmount> InventoryScript::LoadInventory(const Inventory& saved) {
    std::vector<ItemAndAmount> surplus;
    for (int slot = 0; const InventoryData& entry : saved.inventoryItems) {
        const ItemAndAmount stack = ReadSavedStack(entry.itemID, entry.quantity, entry.metaData);
        // With 3 slots and 5 entries, the first 3 go to slots 0 to 2, and the last 2 come back
        // unless empty. A shorter list leaves the later slots untouched.
        if (slot < store.GetSize()) {
            store.Set(slot++, stack);
        } else if (!stack.IsEmpty()) {
            surplus.push_back(stack);
        }
    }
    return surplus;
}

void InventoryScript::InventoryUpdated() const {
    RefreshSlot();
    // Only a window's grid is given an owner, and the handle is empty once that owner has gone.
    if (lastAltUi) lastAltUi->ItemsUpdated();
    if (onUpdated) onUpdated();
}

void InventoryScript::RefreshSlot() const {
    if (inventoryType == InventoryType::TOOLBAR) player.RefreshHeldItem();
}

}  // namespace brindlecot
