#pragma once

#include "core/definitions/WaterMachineBase.h"
#include "core/interfaces/LiquidExchange.h"
#include "machines/InputAndOutputMachine.h"
#include "world/Reservoir.h"

namespace brindlecot {

/// A machine that runs on water, from pipes or from buckets in its fuel slot. Each cycle gives one item
/// drawn from the recipe's weighted list.
class WaterMachine final : public InputAndOutputMachine, public ILiquid {
public:
    const Reservoir& GetWater() const { return water; }
    bool HasWater() const { return water.Covers(0); }

    bool IsFull() const override { return water.IsFull(); }
    float AddLiquid(float availableLiquid, LiquidType liquidType) override;
    float CurrentLiquid() const override { return water.GetStored(); }
    int GetPriority() const override { return kMachinePriority; }
    LiquidType GetLiquidType() const override { return LiquidType::WATER; }
    bool IsLiquidsEmpty() const override { return false; }

    void BuildWindow(BlockWindow& window) override;
    void ItemsUpdated() override;

private:
    void SetUp() override;
    /// A bucket always suffices, even for a cost that leaves the machine in debt.
    bool ProcessPower(float requiredWater) override { return water.Covers(requiredWater) || TryUseBucket(); }
    bool Pay(const MachineRecipeBase& recipe) override;
    bool OutputItems() override;
    void StartProcessing() override;
    void StopProcessing() override;

    /// Empties a water bucket from the fuel slot, even beyond the capacity.
    bool TryUseBucket();
    void ShowWater();

    Reservoir water;
    float waterUsedPerOperation = 0;
    /// Drawn once, however long it waits for room.
    const ItemBase* itemToBeOutput = nullptr;
};

}  // namespace brindlecot
