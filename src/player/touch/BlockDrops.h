#pragma once

#include <vector>

#include "core/definitions/ItemAndAmount.h"

namespace brindlecot {

struct BlockBase;
struct ToolBase;

namespace BlockDrops {

/// A crook that breaks an oak leaf shortens each odds of its drops by this share, and adds a silk worm at
/// one in `kSilkWormOdds` to them, shortened too.
inline constexpr float kCrookModifier = 0.4f;
inline constexpr int kSilkWormOdds = 30;

/// What falls out of a block that the player breaks: at most two stacks, of which one may be the empty item.
/// `tool` is null for anything but a tool, and `infected` is true for an infested leaf.
[[nodiscard]] std::vector<ItemAndAmount> Draw(const BlockBase& block, const ToolBase* tool, bool infected);

}  // namespace BlockDrops

}  // namespace brindlecot
