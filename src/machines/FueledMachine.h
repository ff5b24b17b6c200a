#pragma once

#include "machines/InputAndOutputMachine.h"
#include "world/Fire.h"

namespace brindlecot {

/// A furnace. It lights a unit of fuel only when a cycle needs it; the unit then burns to its end, through
/// as many cycles as fit. Its look follows the fire, and its cell's "Burning" and "StoppedBurning" names
/// tell the neighbours.
class FueledMachine final : public InputAndOutputMachine {
public:
    bool isBurning() const { return fire.IsBurning(); }
    /// 1 when freshly lit, 0 when out.
    float GetFireLeft() const { return fire.GetShareLeft(); }

    void BuildWindow(BlockWindow& window) override;

private:
    void SetUp() override;
    bool ProcessPower(float powerRequired) override;
    bool Pay(const MachineRecipeBase& /*recipe*/) override { return ProcessPower(0); }

    void FuelBurnedUp();
    void StartBurning();
    void StopBurning();

    Fire<SavableFueledMachine> fire;
};

}  // namespace brindlecot
