#pragma once

#include "world/Buckets.h"
#include "world/Tile.h"

/// Where things may be put, and how they are put and taken, by the player's hand or by a machine alike.
namespace brindlecot::Placement {

/// How an item is put into a cell.
enum class Use { Pour, Plant, Block, Never };

/// Whether it has a collider that is no trigger.
bool IsSolid(const Tile& tile);

/// False for tools, food and the like, whatever their definition's class.
bool IsPlaceable(const ItemBase& item);

/// Whether the block would stand there: it touches any block in front or behind, or a solid one on its own
/// layer, and a large block has room for its other cells. The site itself is not looked at.
bool CanStand(Site site, const BlockBase& block);

/// Whether the block below suits the plant: plain dirt for the sapling, tilled dirt for all others.
bool CanTakeRoot(Site site, const ItemBase& plant);

/// A filled bucket pours, a plant is planted, any other placeable item is placed as a block.
Use UseOf(const ItemBase& item);

/// Places the block when it would stand there. Only then does a fluid in the site give way: clearing it first
/// would pour the liquid away for a block that is then not placed.
[[nodiscard]] bool PlaceItem(Site site, const BlockBase& block);

/// Plants it, in place of any fluid in the site, when the soil below suits it. Every plant but the sapling
/// counts as a crop.
[[nodiscard]] bool Plant(Site site, const BlockBase& plant);

/// The source block that the bucket pours.
const BlockBase& PouredBlock(const Buckets::Filled& bucket);

/// Puts the bucket's source block into the site, in place of any fluid there. What the bucket leaves is the
/// pourer's to keep.
void Pour(Site site, const Buckets::Filled& bucket);

/// Takes the block out for its drop. Stone that water and lava keep making stays where it is, and is counted.
void Break(Site site);

}  // namespace brindlecot::Placement
