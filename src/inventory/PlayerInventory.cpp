/*
 * Restores the player's four grids from the save, gives a new world its torches, and writes all
 * that is carried into each save. Stacks that found no slot wait in `homeless` from `OnCreate`
 * until a timer started at the first frame, and a save made meanwhile still includes them.
 * `Written` has to follow a save, because it takes back the records of block slots that were lent
 * for it.
 */
#include "inventory/PlayerInventory.h"

#include <utility>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/ItemIds.h"
#include "save/GameManager.h"
#include "world/WorldManager.h"

namespace brindlecot {
namespace {

constexpr int kStartingTorches = 3;
constexpr const char* kBagName = "Main";

/// Takes the record's first empty entry, or lengthens it.
void Append(const ItemAndAmount& stack, SavedSlots& saved) {
    // Reuses a gap before growing the list, so a stack is written even when the bag has no empty
    // entry.
    const auto empty = std::ranges::find_if(saved, &InventoryData::IsEmpty);
    (empty == saved.end() ? saved.emplace_back() : *empty) = ToSavedStack(stack);
}

}  // namespace

void PlayerInventory::OnCreate() {
    const SavedList& save = GetWorld().GetSave();
    for (const auto& [name, grid] : GetSavedGrids()) {
        const Inventory* saved = save.SavedInventories.Find(name);
        if (saved) std::ranges::copy(grid->LoadInventory(*saved), std::back_inserter(homeless));
    }
    // These torches go straight into slot 0 without being picked up, so their number is kept for
    // `OnFirstFrame` to report one by one.
    if (!save.WasSaved() && !save.creativeSave) {
        bagSlots.Set(0, {&GetData().Item(ItemIds::kTorch), kStartingTorches, 0});
        unreportedTorches = kStartingTorches;
    }
    GetWorld().links.playerItems = *this;
    GameManager::instance->AddContributor(*this);
    Request(Call::FirstFrame);
}

void PlayerInventory::OnFirstFrame() {
    // A frame later the player stands in place and the progress is listening.
    StartTimer("Unpack", 0, [this] {
        // The exchange empties the list before the first stack is placed, so a later save does not
        // write these stacks twice.
        for (const ItemAndAmount& stack : std::exchange(homeless, {})) bag.Rehouse(stack);
        const Handle<IItemProgress>& progress = GetWorld().links.progress;
        for (; progress && unreportedTorches > 0; --unreportedTorches) {
            progress->ItemPickedup(GetData().Item(ItemIds::kTorch));
        }
    });
    RefreshHeldItem();
    EventManager::TriggerEvent(Events::kInventoryLoaded);
}

void PlayerInventory::ChangeSelectedSlot(int slot) {
    activeSlot = slot;
    RefreshHeldItem();
}

void PlayerInventory::RefreshHeldItem() const {
    if (user) user->RefreshSelectedSlot();
}

std::optional<PlayerInventory::Holder> PlayerInventory::FindInMainInventories(int itemID, float metaData,
                                                                              bool metaSpecific) {
    for (InventoryScript* grid : {&bag, &toolbar}) {
        if (const int slot = grid->FindItemSlot(itemID, metaData, metaSpecific); slot != SlotStore::kNoSlot)
            return Holder{grid, slot};
    }
    return std::nullopt;
}

bool PlayerInventory::TryPickUp(const ItemBase& item, float metaData) {
    for (InventoryScript* grid : {&bag, &toolbar}) {
        if (grid->isFullCheckWithItem(item.itemID, metaData)) continue;
        grid->AddItem(item.itemID, InventoryScript::kChoose, metaData);
        return true;
    }
    return false;
}

void PlayerInventory::AddToBag(const ItemAndAmount& stack) {
    bag.AddMultipleItems(stack.item->itemID, InventoryScript::kChoose, stack.amount, stack.metaData);
}

void PlayerInventory::DropAtFeet(const ItemAndAmount& stack) const {
    const Handle<IPlayerBody>& body = GetWorld().links.player;
    const Vec2 position = body ? body->GetPosition() : Vec2{};
    GetWorld().SpawnDropObject(stack, position, kMainLayer);
}

void PlayerInventory::SetInventoryOpen(bool open) {
    // The exchange stores the new state and yields the old one, so the user hears only of a real
    // change.
    if (std::exchange(inventoryOpen, open) != open && user) user->InventoryToggled(open);
}

void PlayerInventory::ContributeTo(SavedList& save) {
    save.SavedInventories = {};
    for (const auto& [name, grid] : GetSavedGrids()) save.SavedInventories.Set(name, grid->SaveInventory());
    // This needs the entries that the grids have just written. The homeless stacks follow, so that
    // they cannot take the entry to which a lifted stack should return.
    for (const auto& [finger, lifted] : hand.GetLifted()) SaveLifted(lifted, save);
    for (const ItemAndAmount& stack : homeless) Append(stack, save.SavedInventories[kBagName].inventoryItems);
}

// Tries the old slot in the player's own grids, then the record of a block's slot, and last the
// bag's list. If the old entry is filled by now, the loop ends and the later two are tried.
void PlayerInventory::SaveLifted(const ItemData& lifted, SavedList& save) {
    InventoryScript* origin = Present(lifted.invScript);
    for (const auto& [name, grid] : GetSavedGrids()) {
        if (origin != grid) continue;
        InventoryData& entry =
            save.SavedInventories[name].inventoryItems[static_cast<std::size_t>(lifted.slot)];
        if (!entry.IsEmpty()) break;
        entry = ToSavedStack(lifted.stack);
        return;
    }
    if (origin && origin->GetStore().LendToRecord(lifted.slot, lifted.stack)) {
        loans.push_back({*origin, lifted.slot});
        return;
    }
    Append(lifted.stack, save.SavedInventories[kBagName].inventoryItems);
}

void PlayerInventory::Written() {
    for (const Loan& loan : std::exchange(loans, {})) {
        if (InventoryScript* grid = Present(loan.grid)) grid->GetStore().EndLoan(loan.slot);
    }
}

std::array<PlayerInventory::SavedGrid, 4> PlayerInventory::GetSavedGrids() {
    // The names are keys in the save: `OnCreate` looks up under them what `ContributeTo` stored,
    // so a renamed grid would not find its saved contents.
    return {{{"Toolbar", &toolbar},
             {kBagName, &bag},
             {"CraftingInventory", &output},
             {"StackManager", &splitter}}};
}

}  // namespace brindlecot
