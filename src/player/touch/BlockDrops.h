#pragma once

#include <vector>

#include "core/definitions/ItemAndAmount.h"

namespace brindlecot {

struct BlockBase;
struct ToolBase;

namespace BlockDrops {

/// What falls out of a block that the player breaks: at most two stacks, of which one may be the empty item.
/// `tool` is null for anything but a tool, and `infected` is true for an infested leaf.
[[nodiscard]] std::vector<ItemAndAmount> Draw(const BlockBase& block, const ToolBase* tool, bool infected);

}  // namespace BlockDrops

}  // namespace brindlecot
