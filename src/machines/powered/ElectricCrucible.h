#pragma once

#include "liquids/LiquidOutlet.h"
#include "machines/PoweredMachine.h"

namespace brindlecot {

/// Melts its ingredients into a bucket of lava a cycle, which liquid pipes pull out.
class ElectricCrucible final : public PoweredMachine, public LiquidOutlet {
public:
    static constexpr float kMaxLiquidStorage = 20'000;

    float GetLiquid() const { return lava.GetStored(); }
    float TakeLiquid(float amount) override;
    LiquidType GetLiquidType() const override { return LiquidType::LAVA; }
    bool IsLiquidsEmpty() const override { return GetLiquid() <= 0; }

    void BuildWindow(BlockWindow& window) override;

private:
    void SetUp() override;
    bool OutputItems() override;
    void ItemAdded() override { LiquidAddedToSelf(); }

    Reservoir lava;
};

}  // namespace brindlecot
