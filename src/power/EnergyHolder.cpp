#include "power/EnergyHolder.h"

namespace brindlecot {

namespace {

constexpr std::string_view kTickTimer = "UpdateOnTick";

// Keeps the blocks of a factory from all ticking in one frame.
constexpr float kTickSpread = 0.5f;

}  // namespace

void EnergyHolder::Init() {
    powerStored = &OwnRecord(&SavableBlocks::baseElectricalDictionary).totalPower;
    *powerStored = std::max(*powerStored, 0.0f);
    StartTicking();
}

void EnergyHolder::StartTicking() {
    if (std::exchange(ticking, true)) return;
    tickPeriod = GetEngine().GetRandom().Range(GetMinTickTime(), GetMinTickTime() + kTickSpread);
    StartRepeatingTimer(kTickTimer, tickPeriod, tickPeriod, [this] { UpdateOnTick(); });
}

bool EnergyHolder::Push(float bufferAmount, Ties ties) {
    if (!HasPower()) {
        CancelTimer(kTickTimer);
        ticking = false;
        return false;
    }

    const float offered = std::min(*powerStored, bufferAmount);
    const float left = distributor.Distribute(
        *this, offered, ties, [](const IElectrical& receiver) { return receiver.CurrentEnergy(); },
        [](IElectrical& receiver, float amount) { return receiver.AddEnergy(amount); });
    *powerStored -= offered - left;
    return true;
}

}  // namespace brindlecot
