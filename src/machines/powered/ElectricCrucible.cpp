#include "machines/powered/ElectricCrucible.h"

#include "machines/MachineWindow.h"

namespace brindlecot {

void ElectricCrucible::SetUp() {
    PoweredMachine::SetUp();
    SavableLiquidMachine& record = OwnRecord(&SavableBlocks::waterMachineDictionary);
    lava.Bind(record.liquidStored, record.liquidAtStartOfprocess, kMaxLiquidStorage);
}

float ElectricCrucible::TakeLiquid(float amount) {
    const float taken = lava.Drain(amount);
    // A cycle that waits for room for its lava would otherwise wait for good once a pipe has made room.
    AttemptOutput();
    return taken;
}

void ElectricCrucible::BuildWindow(BlockWindow& window) {
    MachineWindow::Build(window, *this);
}

bool ElectricCrucible::OutputItems() {
    if (lava.GetRoom() < kBucketVolume) return false;
    lava.Fill(kBucketVolume);
    return true;
}

}  // namespace brindlecot
