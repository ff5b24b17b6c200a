#pragma once

#include "core/Site.h"
#include "core/definitions/BlockBase.h"
#include "engine/scene/Handle.h"

namespace brindlecot {

class BlockComponent;
class SpriteRenderer;

/// What stands at one site of the grid. Every cell of a large block has a tile, and all of them share the
/// block's object and behaviour.
struct Tile {
    const BlockBase* block = nullptr;
    SceneObject* object = nullptr;
    SpriteRenderer* renderer = nullptr;

    /// Null for a plain block, and for a machine, store or pipe until its set-up a moment after it is made.
    BlockComponent* behaviour = nullptr;

    /// Where the block is saved: the tile's own site, except in the filler cells of a large block.
    Site origin;

    bool IsFluid() const { return block->itemType == ItemTypes::FLUIDS; }
};

}  // namespace brindlecot
