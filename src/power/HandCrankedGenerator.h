#pragma once

#include "power/BaseGenerator.h"

namespace brindlecot {

/// Makes one step of energy for each tap.
class HandCrankedGenerator final : public BaseGenerator {
public:
    bool Interact(const ItemBase& /*item*/, float /*metaData*/) override {
        if (*powerStored < GetDefinition().maxPowerStorage)
            *powerStored += GetDefinition().energyGeneratedPerTick;
        StartTicking();
        ShowRunning(std::exchange(leftCrank, !leftCrank));
        return false;
    }

private:
    bool leftCrank = true;
};

}  // namespace brindlecot
