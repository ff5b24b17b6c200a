#pragma once

#include <vector>

#include "core/definitions/BlockBase.h"

namespace brindlecot {

/// What cables, batteries, pipes and tanks have in common.
struct ConnectorBase : BlockBase {
    std::vector<const Sprite*> altSprites;
    bool tileable = false;  ///< Its sprite follows its connections.
    std::vector<TileType> tileTypes;
};

}  // namespace brindlecot
