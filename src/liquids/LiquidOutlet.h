#pragma once

#include "core/interfaces/LiquidExchange.h"
#include "inventory/Listeners.h"

namespace brindlecot {

/// The pipes that pull liquid from a block. As a base of its own, it keeps them apart from the item pipes
/// of the same block, which leave through an operation of the same name.
class LiquidOutlet : public ILiquidOutput {
public:
    void AddOutput(ILiquidPuller& liquidPuller, FacingDirect key) override {
        liquidPullers.Add(liquidPuller, key);
    }
    void RemoveOutput(FacingDirect key) override { liquidPullers.Remove(key); }

protected:
    void LiquidAddedToSelf() const { liquidPullers.Tell(&ILiquidPuller::LiquidAdded); }

private:
    PullerList<ILiquidPuller> liquidPullers;
};

}  // namespace brindlecot
