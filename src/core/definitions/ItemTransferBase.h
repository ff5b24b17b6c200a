#pragma once

#include "core/definitions/ConnectorBase.h"

namespace brindlecot {

/// An item pipe or a hopper.
struct ItemTransferBase : ConnectorBase {
    int transferRate = 0;
    float TickTime = 0;  ///< Seconds between moves.
    int storageSlots = 0;
};

}  // namespace brindlecot
