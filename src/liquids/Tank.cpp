/*
 * Builds a window whose gauge reads the tank through lambdas that hold `this`, rounded to whole
 * units: 2.6 shows as 3.
 */
#include "liquids/Tank.h"

#include <cmath>

#include "inventory/window/BlockWindow.h"

namespace brindlecot {

void Tank::BuildWindow(BlockWindow& window) {
    window.GetBody()
        .AddLiquid([this] { return std::rint(CurrentLiquid()); }, GetDefinition().maxLiquidStorage,
                   [this] { return GetLiquidType(); })
        .AddDescription(GetBlock());
}

}  // namespace brindlecot
