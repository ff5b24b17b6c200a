#pragma once

#include "core/definitions/ItemBase.h"

namespace brindlecot {

/// A tool or a weapon.
struct ToolBase : ItemBase {
    MaterialType efficientBlocks = MaterialType::WOOD;  ///< The material it breaks at full speed.
    ToolType toolType = ToolType::PICKAXE;
    float speedMultiplier = 0;  ///< Break progress per second on its material.
    float durability = 0;       ///< Uses when new; a stack's metaData counts down from it.
    float damage = 0;
    float attackSpeed = 0;
};

}  // namespace brindlecot
