#include "power/ThermalGenerator.h"

#include "inventory/Pouring.h"
#include "inventory/window/BlockWindow.h"

namespace brindlecot {

void ThermalGenerator::Init() {
    tank = &OwnRecord(&SavableBlocks::waterMachineDictionary);
    OwnRecord(&SavableBlocks::saveableSolidFuelGenDictionary).burnLength = GetThermal().burnLength;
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
    if (liquidType != LiquidType::LAVA || IsFull()) return 0;
    const float taken = std::min(availableLiquid, GetThermal().maxLavaStorage - tank->liquidStored);
    tank->liquidStored += taken;
    CheckIfShouldProcess();
    return taken;
}

bool ThermalGenerator::TryUseBucket() {
    for (int slot = 0; slot < inputItems.GetSize(); ++slot) {
        if (!PourBucket(inputItems, slot, LiquidType::LAVA, GetSite())) continue;
        SpaceAddedToSelf();
        tank->liquidStored += kBucketVolume;
        return true;
    }
    return false;
}

std::optional<float> ThermalGenerator::TakeFuel() {
    const ThermalGeneratorBase& thermal = GetThermal();
    if (tank->liquidStored <= thermal.lavaUsedPerOperation && !TryUseBucket()) return std::nullopt;
    tank->liquidAtStartOfprocess = tank->liquidStored;
    tank->liquidStored -= thermal.lavaUsedPerOperation;
    return thermal.burnLength;
}

}  // namespace brindlecot
