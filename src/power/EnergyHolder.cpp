/*
 * Keeps the stored energy in the save record and runs the timer that pushes it out. Init must run
 * before the store is read, since it sets the pointer.
 */
#include "power/EnergyHolder.h"

namespace brindlecot {

namespace {

constexpr std::string_view kTickTimer = "UpdateOnTick";

}  // namespace

void EnergyHolder::Init() {
    powerStored = &OwnRecord(&SavableBlocks::baseElectricalDictionary).totalPower;
    *powerStored = std::max(*powerStored, 0.0f);
    StartTicking();
}

void EnergyHolder::StartTicking() {
    if (std::exchange(ticking, true)) return;
    tickPeriod = DrawTickPeriod(GetMinTickTime());
    StartRepeatingTimer(kTickTimer, tickPeriod, tickPeriod, [this] { UpdateOnTick(); });
}

bool EnergyHolder::Push(float bufferAmount, Ties ties) {
    if (!HasPower()) {
        // Timer and flag change together; a flag left true would make StartTicking return at once.
        CancelTimer(kTickTimer);
        ticking = false;
        return false;
    }

    const float offered = std::min(*powerStored, bufferAmount);
    // If 4 of 10 are offered and 1 is left over, 3 are taken and 7 remain.
    const float left = distributor.Distribute(
        *this, offered, ties, [](const IElectrical& receiver) { return receiver.CurrentEnergy(); },
        [](IElectrical& receiver, float amount) { return receiver.AddEnergy(amount); });
    *powerStored -= offered - left;
    return true;
}

}  // namespace brindlecot
