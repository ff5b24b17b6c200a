/*
 * Fills the battery's window with its stored energy, rounded to a whole number, and the block's
 * description.
 */
#include "power/BasicBattery.h"

#include <cmath>

#include "inventory/window/BlockWindow.h"

namespace brindlecot {

void BasicBattery::BuildWindow(BlockWindow& window) {
    window.GetBody()
        .AddEnergy([this] { return std::rint(GetPowerStored()); }, GetDefinition().maxPowerStorage)
        .AddDescription(GetBlock());
}

}  // namespace brindlecot
