/*
 * Passes a dropped or cleared choice to a callback and takes nothing from the hand. The item shown
 * changes only when SetItem is called from outside.
 */
#include "inventory/window/ChoiceSlot.h"

namespace brindlecot {

ChoiceSlot::ChoiceSlot(std::string id, const StackHand& hand, Choose choose)
    : ItemCell(std::move(id)), hand(hand), choose(std::move(choose)) {
    SetFrame("ui_slot_choice");
    SetSize({Theme::kTouchSize, Theme::kTouchSize});
}

void ChoiceSlot::Update(float /*seconds*/) {
    SetOutline(hand.IsDraggingOver(GetRect()));
}

void ChoiceSlot::OnRelease(const PointerEvent& event) {
    ItemCell::OnRelease(event);
    // A slot that is already empty has nothing to clear, so choose is not called.
    if (!GetItem().IsEmpty()) choose(ItemBase::Empty());
}

bool ChoiceSlot::OnDrop(const PointerEvent& event) {
    if (const ItemData* lifted = hand.Find(event.finger)) choose(*lifted->stack.item);
    return true;
}

}  // namespace brindlecot
