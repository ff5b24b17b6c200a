/*
 * Shows one slot of an inventory and turns the events of a finger into calls on the shared
 * StackHand. The stack is read afresh at each update, so a change in the inventory needs no notice
 * to the slot.
 */
#include "inventory/widgets/Slot.h"

#include "inventory/InventoryScreen.h"
#include "inventory/PlayerInventory.h"
#include "inventory/widgets/Tooltip.h"

namespace brindlecot {
namespace {

constexpr float kHintMargin = 8;
constexpr TextStyle kHintStyle{.size = 15, .colour = Theme::kMuted, .minSize = 10};

}  // namespace

Slot::Slot(std::string id, InventoryScript& inv, int slotNum, StackHand& hand)
    : ItemCell(std::move(id)), inv(inv), slotNum(slotNum), hand(hand) {
    // Gives the cell its contents before the first Update.
    ShowStack();
}

void Slot::SetHint(Text text) {
    hint = &Add<Label>(Place::Fill(kHintMargin), std::move(text), kHintStyle);
}

void Slot::Update(float /*seconds*/) {
    // The stacks of an inventory that is gone are not read; the cell keeps what it showed last.
    if (inv.IsGone()) return;
    ShowStack();
    const bool active =
        inv.GetType() == InventoryType::TOOLBAR && slotNum == hand.GetPlayer().GetActiveSlot();
    SetOutline(active || hand.IsDraggingOver(GetRect()));
}

void Slot::ShowStack() {
    const ItemAndAmount& stack = inv[slotNum];
    if (hint) hint->SetVisible(stack.IsEmpty());
    // A single unit has its number only when it is what remains of a stack.
    const bool isNew = stack.item != &GetItem();
    // A new item with an amount of 1 passes 0. When a stack of 2 falls to 1 the item is the same,
    // so the 1 is shown. The comparison has to come before SetItem, which replaces the item
    // compared with.
    if (isNew || stack.amount != shownAmount) SetCount(isNew && stack.amount == 1 ? 0 : stack.amount);
    shownAmount = stack.amount;
    SetItem(*stack.item);
    SetMetaData(stack.metaData);
}

bool Slot::OnPress(const PointerEvent& event) {
    ItemCell::OnPress(event);
    if (!hand.GetPlayer().IsInventoryOpen()) {
        hand.GetPlayer().ChangeSelectedSlot(slotNum);
        return true;
    }
    hand.Lift(event.finger, inv, slotNum, event.position);
    // The finger may hold nothing after the lift, and then the tooltip stays as it is.
    if (const ItemData* lifted = hand.Find(event.finger)) {
        InventoryScreen::instance->GetTooltip().Activate(*lifted->stack.item, lifted->stack.metaData);
    }
    return true;
}

void Slot::OnRelease(const PointerEvent& event) {
    ItemCell::OnRelease(event);
    if (hand.Find(event.finger)) InventoryScreen::instance->GetTooltip().Deactivate();
    // While this slot is being dragged the stack stays in the hand, for OnDrop and OnEndDrag to
    // settle.
    if (event.dragged != this) hand.PutBack(event.finger);
}

bool Slot::OnBeginDrag(const PointerEvent& event) {
    return hand.Find(event.finger) != nullptr;
}

void Slot::OnDrag(const PointerEvent& event) {
    hand.Drag(event.finger, event.position);
}

bool Slot::OnDrop(const PointerEvent& event) {
    hand.Drop(event.finger, inv, slotNum);
    return true;
}

void Slot::OnEndDrag(const PointerEvent& event) {
    hand.PutBack(event.finger);
}

}  // namespace brindlecot
