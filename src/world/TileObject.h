#pragma once

#include "world/Tile.h"

namespace brindlecot {

class Renderer;

/// The scene object of a block: its name, tag, sprite and collider.
namespace TileObject {

[[nodiscard]] Tile Create(SceneObject& parent, Site site, const BlockBase& block);

/// Makes the object stand at the tile's origin.
void Put(const Tile& tile);

/// Makes the object look like the tile's block.
void Show(const Tile& tile);

void Reshape(SceneObject& object, SpriteRenderer& renderer, const BlockBase& block, const Sprite& sprite);

/// Gives a block that does not fill its cell one solid box in place of the colliders it was made with.
Collider& ReplaceCollider(SceneObject& object, Vec2 size, Vec2 offset);

/// Puts a renderer among the blocks of a layer in the drawing order: the front layer over the player, and
/// each layer under the one before it.
void SortAmongBlocks(Renderer& renderer, int layer);
/// Draws a renderer among the blocks of a layer, lit and faded as they are. For a block's extra sprites,
/// which appear in the order in which they are made.
void DrawAsBlock(SpriteRenderer& renderer, int layer, float transparency = 0);

}  // namespace TileObject

}  // namespace brindlecot
