#pragma once

#include "core/definitions/ConnectorBase.h"

namespace brindlecot {

/// A liquid pipe, a tank or a pump. Liquid is counted in MB, 1000 to a bucket.
struct LiquidTransferBase : ConnectorBase {
    float maxLiquidStorage = 0;
    float transferRate = 0;
    int priority = 0;  ///< Its rank when a neighbour shares out liquid.
};

}  // namespace brindlecot
