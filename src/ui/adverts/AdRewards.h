#pragma once

#include <vector>

#include "core/definitions/ItemAndAmount.h"

namespace brindlecot {

/// What adverts pay.
namespace AdRewards {

/// Random picks, which may repeat, from the last bracket whose chapters are all complete: its main rewards
/// first, then its alternatives. Empty when no bracket qualifies.
std::vector<ItemAndAmount> DrawOffer();

/// Into the player's bag, as if picked up. A tool arrives new.
void PayOut(const ItemAndAmount& reward);

}  // namespace AdRewards

}  // namespace brindlecot
