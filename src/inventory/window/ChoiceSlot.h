#pragma once

#include <functional>

#include "inventory/StackHand.h"
#include "inventory/widgets/ItemCell.h"

namespace brindlecot {

/// A slot that names an item without holding any. A stack dropped on it chooses its item and goes back where
/// it came from; a tap chooses the empty item.
class ChoiceSlot final : public ItemCell {
public:
    using Choose = std::function<void(const ItemBase&)>;

    ChoiceSlot(std::string id, const StackHand& hand, Choose choose);

private:
    void Update(float seconds) override;
    void OnRelease(const PointerEvent& event) override;
    bool OnDrop(const PointerEvent& event) override;

    const StackHand& hand;
    Choose choose;
};

}  // namespace brindlecot
