#pragma once

#include <string>
#include <vector>

#include "core/ItemIds.h"
#include "core/definitions/ItemAndAmount.h"

namespace brindlecot {

/// An item that can be placed in the world.
struct BlockBase : ItemBase {
    float breakTime = 0;  ///< Seconds of work at speed 1.
    MaterialType materialType = MaterialType::WOOD;
    ColliderType colliderType = ColliderType::BOXCOLLIDER;
    BlockDropMode blockDropMode = BlockDropMode::DROP_SELF;
    std::vector<ItemAndAmount> altDropItems;
    float transparency = 0;  ///< How much light passes; when not 0, also the block's opacity on screen.
    bool isTrigger = false;  ///< Bodies pass through it.

    /// Stairs of any wood or stone: they turn, and they are climbed without a jump.
    bool IsStairs() const { return itemName.find(ItemNames::kStairWord) != std::string::npos; }
    /// Hatches of any wood: they swing open and shut on a tap.
    bool IsHatch() const { return itemName.find(ItemNames::kHatchWord) != std::string::npos; }
};

}  // namespace brindlecot
