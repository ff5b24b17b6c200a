#pragma once

#include <vector>

#include "core/definitions/BlockBase.h"

namespace brindlecot {

/// A storage block.
struct ContainerBase : BlockBase {
    int slotCount = 0;
    std::vector<TileType> tileTypes;
};

}  // namespace brindlecot
