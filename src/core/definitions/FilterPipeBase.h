#pragma once

#include "core/definitions/ItemTransferBase.h"

namespace brindlecot {

/// An item pipe that sorts by a filter on each side.
struct FilterPipeBase : ItemTransferBase {
    int slotsPerFilter = 0;
};

}  // namespace brindlecot
