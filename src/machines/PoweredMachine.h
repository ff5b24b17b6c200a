#pragma once

#include "core/interfaces/IElectrical.h"
#include "machines/InputAndOutputMachine.h"
#include "world/Reservoir.h"

namespace brindlecot {

/// A machine that stores electric energy and pays for a whole cycle at its start. As it stands it runs
/// its definition's recipes; the special kinds derive from it.
class PoweredMachine : public InputAndOutputMachine, public IElectrical {
public:
    const Reservoir& GetEnergy() const { return energy; }
    bool HasPower() const { return energy.Covers(0); }

    bool IsFull() const final { return energy.IsFull(); }
    float AddEnergy(float availableEnergy) final;
    float CurrentEnergy() const final { return energy.GetStored(); }
    int GetPriority() const final { return kMachinePriority; }

    void BuildWindow(BlockWindow& window) override;

protected:
    void SetUp() override;
    void StartProcessing() override;
    void StopProcessing() override;

private:
    bool ProcessPower(float powerRequired) final { return energy.Covers(powerRequired); }
    bool Pay(const MachineRecipeBase& recipe) final;

    Reservoir energy;
};

}  // namespace brindlecot
