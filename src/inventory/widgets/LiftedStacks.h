#pragma once

#include <map>

#include "inventory/StackHand.h"
#include "inventory/widgets/ItemCell.h"

namespace brindlecot {

/// Shows each lifted stack under its finger, larger than in a slot so that the finger does not hide it.
class LiftedStacks final : public Widget {
public:
    explicit LiftedStacks(const StackHand& hand) : hand(hand) { SetBlocksPointer(false); }

private:
    void Update(float seconds) override;

    const StackHand& hand;
    std::map<int, ItemCell*> cells;  ///< By finger.
};

}  // namespace brindlecot
