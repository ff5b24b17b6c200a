#pragma once

#include "core/definitions/ConnectorBase.h"

namespace brindlecot {

/// A cable or a battery.
struct ElectricBase : ConnectorBase {
    float maxPowerStorage = 0;
    float inputRate = 0;
    float outputRate = 0;
    int priority = 0;  ///< Its rank when a neighbour shares out energy.
};

}  // namespace brindlecot
