#include "liquids/Tank.h"

#include <cmath>

#include "inventory/window/BlockWindow.h"

namespace brindlecot {

bool Tank::Interact(const ItemBase& /*item*/, float /*metaData*/) {
    OpenWindow();
    return false;
}

void Tank::BuildWindow(BlockWindow& window) {
    window.GetBody()
        .AddLiquid([this] { return std::rint(CurrentLiquid()); }, GetDefinition().maxLiquidStorage,
                   [this] { return GetLiquidType(); })
        .AddDescription(GetBlock());
}

}  // namespace brindlecot
