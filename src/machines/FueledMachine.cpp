#include "machines/FueledMachine.h"

#include "core/EffectNames.h"
#include "core/EventManager.h"
#include "core/ItemIds.h"
#include "machines/MachineWindow.h"
#include "world/WorldManager.h"

namespace brindlecot {
namespace {

constexpr Vec2 kHearth{0, -0.1f};
constexpr float kGlow = 0.8f;
constexpr float kBurningTransparency = 1;
/// Each cycle starts on a frame, so a row of them falls a little behind the fire. A cycle this close to its
/// end still counts as fitting into the unit that is spent.
constexpr float kEmberTime = 0.25f;

}  // namespace

void FueledMachine::SetUp() {
    InputAndOutputMachine::SetUp();
    if (GetBlock().itemID == ItemIds::kStoneFurnace) {
        AttachEffect(Effects::kFirePlace, kHearth);
    } else {
        AttachSmoke();
    }
    fire.Bind(*this, OwnRecord(&SavableBlocks::fueledMachineDictionary), [this] { FuelBurnedUp(); });
    if (isBurning()) StartBurning();
}

void FueledMachine::BuildWindow(BlockWindow& window) {
    MachineWindow::Build(window, *this);
}

bool FueledMachine::ProcessPower(float /*powerRequired*/) {
    if (isBurning()) return true;
    const int fuelSlot = GetMachineBase().fuelSlot;
    const float burnTime = inputItems[fuelSlot].item->burnTime;
    if (burnTime <= 0) return false;
    inputItems.TakeAt(fuelSlot);
    fire.Light(burnTime);
    StartBurning();
    return true;
}

void FueledMachine::FuelBurnedUp() {
    if (cycle.IsRunning() && cycle.GetTimeLeft() < kEmberTime) ProcessMachine();
    CheckPower();
    if (!isBurning()) StopBurning();
}

void FueledMachine::StartBurning() {
    ShowBusy();
    GetWorld().links.lighting->AddLightSource(GetSite(), kGlow, kBurningTransparency, false);
    EventManager::TriggerEvent(GetSite().Event(CellEvent::Burning));
}

void FueledMachine::StopBurning() {
    ShowAtRest();
    GetWorld().links.lighting->AddBlock(GetSite(), GetBlock().transparency, false);
    EventManager::TriggerEvent(GetSite().Event(CellEvent::StoppedBurning));
}

}  // namespace brindlecot
