#pragma once

#include "power/BasicBattery.h"

namespace brindlecot {

/// A battery that is full when it is placed, and again at every load.
class CreativeBattery final : public BasicBattery {
public:
    void Init() override {
        BasicBattery::Init();
        *powerStored = GetDefinition().maxPowerStorage;
    }
};

}  // namespace brindlecot
