#pragma once

#include <optional>
#include <string_view>

#include "core/definitions/ItemBase.h"

namespace brindlecot {

/// The stat that crafting `item` raises besides its own "Craft ..." and "Items Crafted": a tool counts
/// towards its material's, and every iron ore towards one. The game raises it, and the content check
/// follows it to see that every objective can be reached.
std::optional<std::string_view> KindStatOfCrafted(const ItemBase& item);

}  // namespace brindlecot
