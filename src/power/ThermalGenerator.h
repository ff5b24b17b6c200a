#pragma once

#include "core/definitions/ThermalGeneratorBase.h"
#include "core/interfaces/LiquidExchange.h"
#include "power/BurningGenerator.h"
#include "world/Reservoir.h"

namespace brindlecot {

/// Burns lava from a tank that pipes fill, and empties the lava buckets in its slots when the tank runs low.
class ThermalGenerator final : public BurningGenerator, public ILiquid {
public:
    void Init() override;
    void BuildWindow(BlockWindow& window) override;

    bool IsFull() const override { return lava.IsFull(); }
    float AddLiquid(float availableLiquid, LiquidType liquidType) override;
    float CurrentLiquid() const override { return lava.GetStored(); }
    int GetPriority() const override { return kMachinePriority; }
    LiquidType GetLiquidType() const override { return LiquidType::LAVA; }
    bool IsLiquidsEmpty() const override { return false; }

private:
    const ThermalGeneratorBase& GetThermal() const {
        return static_cast<const ThermalGeneratorBase&>(GetBlock());
    }
    std::optional<float> TakeFuel() override;
    std::optional<float> GetEveryBurn() const override { return GetThermal().burnLength; }

    /// Pours the first lava bucket into the tank, whole, even past the tank's capacity.
    bool TryUseBucket();

    Reservoir lava;
};

}  // namespace brindlecot
