#pragma once

#include "engine/scene/Component.h"

namespace brindlecot {

class PlayerInventory;
class SlotStore;

/// The stack splitter. A stack in the custom input gives up the split amount and one in the half input half
/// of itself, both into the output. It never overfills a stack, and never makes or loses a unit.
class StackManager final : public Component {
public:
    static constexpr int kCustomInput = 0;
    static constexpr int kHalfInput = 1;
    static constexpr int kOutput = 2;

    explicit StackManager(PlayerInventory& player);

    int GetSplitAmount() const { return splitAmount; }
    void IncreaseSplitAmount() { ChangeSplitAmount(splitAmount + 1); }
    void DecreaseSplitAmount() { ChangeSplitAmount(splitAmount - 1); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void InventoryUpdated();
    void ChangeSplitAmount(int amount);
    void SplitCustom();
    void SplitHalf();
    /// False when the input has too little to split. Otherwise the output holds its kind or nothing.
    bool PrepareOutputFor(int input);
    /// Sends up to that many units of the output to the bag.
    void emptyOutput(int removeAmount);
    /// As many of them as fit.
    void Move(int from, int to, int units);
    int AmountIn(int slot) const;

    PlayerInventory& player;
    SlotStore& slots;
    int splitAmount = 1;
};

}  // namespace brindlecot
