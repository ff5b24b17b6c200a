/*
 * Splits stacks in the player's splitter: two inputs, one for a chosen amount and one for halves,
 * share one output. An update of the grid restarts a short timer, so a split waits until the
 * changes pause. The moves go through the store, which tells nobody, and do not restart that timer
 * themselves.
 */
#include "inventory/StackManager.h"

#include <algorithm>

#include "inventory/PlayerInventory.h"

namespace brindlecot {
namespace {

constexpr int kMaxSplitAmount = 63;
constexpr double kSplitDelay = 0.1;
constexpr std::string_view kSplitTimer = "Splits";

}  // namespace

StackManager::StackManager(PlayerInventory& player)
    : player(player), slots(player.GetSplitter().GetStore()) {}

void StackManager::OnEnable() {
    player.GetSplitter().onUpdated = [this] { InventoryUpdated(); };
}

// The splitter's grid belongs to the player's inventory, which outlives this screen.
void StackManager::OnDisable() {
    player.GetSplitter().onUpdated = nullptr;
}

void StackManager::InventoryUpdated() {
    CancelTimer(kSplitTimer);
    StartTimer(kSplitTimer, kSplitDelay, [this] {
        SplitCustom();
        SplitHalf();
    });
}

void StackManager::ChangeSplitAmount(int amount) {
    if (amount < 1 || amount > kMaxSplitAmount) return;
    splitAmount = amount;
    SplitCustom();
}

void StackManager::SplitCustom() {
    if (!PrepareOutputFor(kCustomInput)) return;
    if (slots[kOutput].IsEmpty()) {
        // With a split amount of 5, a stack of 12 gives 5 and keeps 7. Once the output holds
        // units, each call shifts just one towards the chosen amount.
        if (AmountIn(kCustomInput) > splitAmount) Move(kCustomInput, kOutput, splitAmount);
    } else if (AmountIn(kOutput) < splitAmount) {
        Move(kCustomInput, kOutput, 1);
    } else if (AmountIn(kOutput) > splitAmount) {
        Move(kOutput, kCustomInput, 1);
    }
}

void StackManager::SplitHalf() {
    if (!PrepareOutputFor(kHalfInput)) return;
    // The larger half moves: of 7 units, 4 go and 3 stay.
    const int moving = AmountIn(kHalfInput) - AmountIn(kHalfInput) / 2;
    // With a limit of 64, 62 in the output and 4 coming, 2 leave for the bag first. A result below
    // 1 means that all fit, and nothing leaves.
    emptyOutput(AmountIn(kOutput) + moving - slots[kHalfInput].item->stackLimit);
    Move(kHalfInput, kOutput, moving);
}

bool StackManager::PrepareOutputFor(int input) {
    if (AmountIn(input) < 2) return false;
    // Units of other metaData would take on the output's if they joined it, so they clear it first.
    if (!slots[kOutput].Matches(*slots[input].item, slots[input].metaData)) emptyOutput(AmountIn(kOutput));
    return true;
}

void StackManager::emptyOutput(int removeAmount) {
    ItemAndAmount leaving = slots[kOutput];
    leaving.amount = std::min(removeAmount, AmountIn(kOutput));
    if (leaving.amount <= 0) return;
    slots.TakeAt(kOutput, leaving.amount);
    player.AddToBag(leaving);
}

void StackManager::Move(int from, int to, int units) {
    const ItemAndAmount source = slots[from];
    // `units` must not exceed what `from` holds: `TakeAt` would stop at an empty slot, but `AddAt`
    // would still add the full number.
    const int moving = std::min(units, source.item->stackLimit - AmountIn(to));
    if (moving <= 0) return;
    slots.TakeAt(from, moving);
    slots.AddAt(to, *source.item, source.metaData, moving);
}

int StackManager::AmountIn(int slot) const {
    return std::max(0, slots[slot].amount);
}

}  // namespace brindlecot
