#pragma once

#include "inventory/StackHand.h"
#include "inventory/widgets/ItemCell.h"

namespace brindlecot {

/// One slot of a grid. With the inventory open a finger lifts its stack and drops others on it; with the
/// inventory closed, when only the toolbar can be reached, a press selects it.
class Slot final : public ItemCell {
public:
    Slot(std::string id, InventoryScript& inv, int slotNum, StackHand& hand);

    /// Words shown while the slot is empty.
    void SetHint(Text text);

private:
    void Update(float seconds) override;
    bool OnPress(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;
    bool OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool OnDrop(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    void ShowStack();

    InventoryScript& inv;
    int slotNum;
    StackHand& hand;
    Label* hint = nullptr;
    int shownAmount = 0;
};

}  // namespace brindlecot
