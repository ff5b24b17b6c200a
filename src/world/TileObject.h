#pragma once

#include "world/Tile.h"

namespace brindlecot {

/// The scene object of a block: its name, tag, sprite and collider.
namespace TileObject {

[[nodiscard]] Tile Create(SceneObject& parent, Site site, const BlockBase& block);

/// Makes the object stand at the tile's origin.
void Put(const Tile& tile);

/// Makes the object look like the tile's block.
void Show(const Tile& tile);

void Reshape(SceneObject& object, SpriteRenderer& renderer, const BlockBase& block, const Sprite& sprite);

/// Draws a renderer among the blocks of a layer, lit and faded as they are. For a block's extra sprites,
/// which appear in the order in which they are made.
void DrawAsBlock(SpriteRenderer& renderer, int layer, float transparency = 0);

}  // namespace TileObject

}  // namespace brindlecot
