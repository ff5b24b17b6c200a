#pragma once

#include "world/Tile.h"

/// Where things may be put, by the player's hand or by a machine.
namespace brindlecot::Placement {

/// Whether it has a collider that is no trigger.
bool IsSolid(const Tile& tile);

/// False for tools, food and the like, whatever their definition's class.
bool IsPlaceable(const ItemBase& item);

/// Whether the block would stand there: it touches any block in front or behind, or a solid one on its own
/// layer, and a large block has room for its other cells. The site itself is not looked at.
bool CanStand(Site site, const BlockBase& block);

/// Whether the block below suits the plant: plain dirt for the sapling, tilled dirt for all others.
bool CanTakeRoot(Site site, const ItemBase& plant);

}  // namespace brindlecot::Placement
