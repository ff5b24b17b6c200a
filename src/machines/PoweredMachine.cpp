#include "machines/PoweredMachine.h"

#include "machines/MachineWindow.h"

namespace brindlecot {

void PoweredMachine::SetUp() {
    InputAndOutputMachine::SetUp();
    SavablePoweredMachine& record = OwnRecord(&SavableBlocks::poweredMachineDictionary);
    energy.Bind(record.powerStored, record.powerAtStartOfprocess, GetMachineBase().maxPowerStorage);
}

float PoweredMachine::AddEnergy(float availableEnergy) {
    return energy.TakeIn(availableEnergy, [this] { CheckIfShouldProcess(); });
}

void PoweredMachine::BuildWindow(BlockWindow& window) {
    MachineWindow::Build(window, *this);
}

// The smoke comes with the first cycle, so that the kinds with a look of their own, which never come here,
// carry none.
void PoweredMachine::StartProcessing() {
    if (!ps) AttachSmoke();
    ShowBusy();
}

void PoweredMachine::StopProcessing() {
    ShowAtRest();
}

bool PoweredMachine::Pay(const MachineRecipeBase& recipe) {
    return PayFrom(energy, GetMachineBase().powerUsedPerOperation, recipe);
}

}  // namespace brindlecot
