#pragma once

#include <optional>
#include <span>

#include "core/definitions/ItemAndAmount.h"

namespace brindlecot {

/// Draws from lists in which an entry's amount N stands for a chance of 1 in N. When the chances add up to
/// more than 1, the least likely entries lose their share first.
namespace RandomObjectSelector {

/// The empty item gets the share that is left over. A modifier of 0.4 turns 1 in 30 into 1 in 18.
const ItemBase& GetRandomItemFromDropChances(std::span<const ItemAndAmount> itemList, float modifier = 0);

/// The most likely entry gets the share that is left over. Null only when no entry has a positive amount.
const ItemBase* AlwaysGetRandomItemFromDropChances(std::span<const ItemAndAmount> itemList);

/// Draws among things of any kind, given their amounts: the winner's index, or nothing for the share that is
/// left over. An amount of 0 always wins.
std::optional<std::size_t> GetRandomObjectFromDropChances(std::span<const int> amounts, float modifier = 0);

}  // namespace RandomObjectSelector

}  // namespace brindlecot
