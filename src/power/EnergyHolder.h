#pragma once

#include "core/interfaces/BlockInterfaces.h"
#include "core/interfaces/IElectrical.h"
#include "engine/scene/Prefetch.h"
#include "world/Distributor.h"

namespace brindlecot {

/// A block that stores energy and, on a timer of its own, pushes it into its neighbours. There is no network
/// object: a connection exists exactly while two blocks touch. The timer stops when the store runs dry, and
/// a removed block's energy is lost.
class EnergyHolder : public BlockComponent, public ITile {
public:
    float GetPowerStored() const { return *powerStored; }
    bool HasPower() const { return *powerStored > 0; }

protected:
    /// Takes up the block's record, and starts ticking.
    void Init() override;

    /// Draws a new period each time the timer starts. Nothing while it runs.
    void StartTicking();

    /// Offers up to `bufferAmount`. False, and the timer stops, when there was nothing to offer.
    bool Push(float bufferAmount, Ties ties);

    float GetTickPeriod() const { return tickPeriod; }

    /// In the save record.
    float* powerStored = nullptr;

    void FetchAhead() const override {
        distributor.FetchAhead();
        Prefetch(powerStored);
    }

private:
    /// The period lies between this and half a second more.
    virtual float GetMinTickTime() const = 0;
    virtual void UpdateOnTick() = 0;

    Distributor<IElectrical> distributor;
    float tickPeriod = 0;
    /// Mirrors HasTimer("UpdateOnTick"), so that an offer of energy need not walk the block's timers.
    bool ticking = false;
};

}  // namespace brindlecot
