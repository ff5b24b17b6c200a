/*
 * Describes, wears down and replaces the item in the active toolbar slot, keeping no state of its
 * own. A tool's metaData counts the uses it has left: each use lowers it by one, and the last one
 * removes the tool and looks for a spare with the same item ID.
 */
#include "player/control/HeldItem.h"

#include <fmt/format.h>

#include "core/definitions/ToolBase.h"
#include "inventory/PlayerInventory.h"
#include "world/WorldManager.h"

namespace brindlecot {

namespace {

void TryReplaceTool(const ItemBase& tool) {
    PlayerInventory& inventory = GetInventory();
    const auto spare = inventory.FindInMainInventories(tool.itemID, 0, false);
    if (!spare) return;
    // Read before the spare is taken out, since that can empty its slot. A value of 0 is replaced
    // by the definition's own metaData.
    const float wear = (*spare->grid)[spare->slot].metaData;
    spare->grid->UseItemInSlot(spare->slot);
    inventory.GetToolbar().AddItem(tool.itemID, inventory.GetActiveSlot(), wear == 0 ? tool.metaData : wear);
    GetWorld().links.sounds->PlayPickup(GetWorld().links.player->GetPosition());
    inventory.RefreshHeldItem();
}

}  // namespace

std::string HeldItem::GetText() {
    const ItemAndAmount& held = GetInventory().GetHeld();
    if (held.IsEmpty()) return {};
    const auto* tool = held.item->As<ToolBase>();
    if (!tool || tool->toolType == ToolType::BUCKET) return fmt::to_string(held.amount);
    return fmt::format("{}/{}", held.metaData, tool->durability);
}

void HeldItem::DamageCurrentTool() {
    PlayerInventory& inventory = GetInventory();
    const ItemAndAmount held = inventory.GetHeld();
    if (!held.item->IsToolOrWeapon()) return;
    // With 5 uses left the slot is set to 4; with 1 left the tool is used up and a spare is
    // sought.
    if (held.metaData > 1)
        return inventory.GetToolbar().ChangeMetaData(held.metaData - 1, inventory.GetActiveSlot());
    inventory.GetToolbar().UseItemInSlot(inventory.GetActiveSlot());
    TryReplaceTool(*held.item);
}

void HeldItem::lastItemUsed() {
    // Searches from the highest index down. When all slots are empty the selection stays as it is.
    for (int slot = PlayerInventory::kToolbarSlots - 1; slot >= 0; --slot) {
        if (!GetInventory().GetToolbar()[slot].IsEmpty()) return GetInventory().ChangeSelectedSlot(slot);
    }
}

}  // namespace brindlecot
