#pragma once

#include <functional>

#include "core/definitions/ItemAndAmount.h"
#include "inventory/widgets/ItemCell.h"

namespace brindlecot {

/// Shows a stack that is on offer, and reports a press.
class RewardCell final : public ItemCell {
public:
    RewardCell(std::string id, const ItemAndAmount& reward, std::function<void(ItemCell&)> onPress)
        : ItemCell(std::move(id)), onPress(std::move(onPress)) {
        SetItem(*reward.item);
        SetCount(reward.amount > 1 ? reward.amount : 0);
    }

private:
    bool OnPress(const PointerEvent& event) override {
        onPress(*this);
        return ItemCell::OnPress(event);
    }

    std::function<void(ItemCell&)> onPress;
};

}  // namespace brindlecot
