#pragma once

#include "core/definitions/MachineBase.h"

namespace brindlecot {

/// A machine that runs on water, counted in MB.
struct WaterMachineBase : MachineBase {
    float maxWaterStorage = 0;
    float waterUsedPerOperation = 0;
};

}  // namespace brindlecot
