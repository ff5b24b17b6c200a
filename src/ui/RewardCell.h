#pragma once

#include "core/definitions/ItemAndAmount.h"
#include "inventory/widgets/PickCell.h"

namespace brindlecot {

/// Shows a stack that is on offer.
class RewardCell final : public PickCell {
public:
    RewardCell(std::string id, const ItemAndAmount& reward, std::function<void(ItemCell&)> onPick)
        : PickCell(std::move(id), std::move(onPick)) {
        SetItem(*reward.item);
        SetCount(reward.amount > 1 ? reward.amount : 0);
    }
};

}  // namespace brindlecot
