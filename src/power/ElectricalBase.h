#pragma once

#include "core/definitions/ElectricBase.h"
#include "power/EnergyHolder.h"
#include "world/ConnectionKey.h"
#include "world/RatedIntake.h"

namespace brindlecot {

/// A cable, and what a battery has in common with one: it takes energy in and passes it on, each at a limited
/// rate.
class ElectricalBase : public EnergyHolder, public IElectrical {
public:
    void Init() override;

    bool IsFull() const override { return GetPowerStored() >= GetDefinition().maxPowerStorage; }
    float AddEnergy(float availableEnergy) override;
    float CurrentEnergy() const override { return GetPowerStored(); }
    int GetPriority() const override { return GetDefinition().priority; }

    std::span<const TileType> GetTileType() const override { return GetDefinition().tileTypes; }
    bool IsTileable() const override { return GetDefinition().tileable; }
    void UpdateSelf() override;

protected:
    const ElectricBase& GetDefinition() const { return static_cast<const ElectricBase&>(GetBlock()); }

private:
    float GetMinTickTime() const override { return 1; }
    void UpdateOnTick() override;
    void UpdateSprite() const;

    RatedIntake intake;
    ConnectionKey tileKey;
};

}  // namespace brindlecot
