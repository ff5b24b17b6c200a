/*
 * Feeds a burning generator from a lava tank. Pipes fill the tank through AddLiquid, and TakeFuel
 * pays for each burn out of it, turning to the buckets in the slots when it runs low.
 */
#include "power/ThermalGenerator.h"

#include "inventory/Pouring.h"
#include "inventory/window/BlockWindow.h"

namespace brindlecot {

void ThermalGenerator::Init() {
    // The tank gets its record and capacity before the base Init runs, so that TakeFuel has a
    // bound reservoir to read from then on.
    SavableLiquidMachine& tank = OwnRecord(&SavableBlocks::waterMachineDictionary);
    lava.Bind(tank.liquidStored, tank.liquidAtStartOfprocess, GetThermal().maxLavaStorage);
    BurningGenerator::Init();
}

void ThermalGenerator::BuildWindow(BlockWindow& window) {
    ShowFirebox(window, "Buckets");
    window.GetBody()
        .AddLiquid([this] { return CurrentLiquid(); }, GetThermal().maxLavaStorage,
                   [] { return LiquidType::LAVA; })
        .AddDescription(GetBlock());
}

float ThermalGenerator::AddLiquid(float availableLiquid, LiquidType liquidType) {
    if (liquidType != LiquidType::LAVA) return 0;
    return lava.TakeIn(availableLiquid, [this] { CheckIfShouldProcess(); });
}

bool ThermalGenerator::TryUseBucket() {
    for (int slot = 0; slot < inputItems.GetSize(); ++slot) {
        if (!PourBucket(inputItems, slot, LiquidType::LAVA, GetSite())) continue;
        SpaceAddedToSelf();
        lava.Overfill(kBucketVolume);
        return true;
    }
    return false;
}

std::optional<float> ThermalGenerator::TakeFuel() {
    const ThermalGeneratorBase& thermal = GetThermal();
    // While the tank holds more than one operation needs, the buckets stay in their slots. After a
    // bucket has been poured, the payment follows without a second comparison.
    if (lava.GetStored() <= thermal.lavaUsedPerOperation && !TryUseBucket()) return std::nullopt;
    lava.Pay(thermal.lavaUsedPerOperation);
    return thermal.burnLength;
}

}  // namespace brindlecot
