/*
 * Builds the scene object behind a tile and keeps its place and look in step with the tile's data.
 * Create makes the object, its renderer and its colliders, and leaves the rest to Show and Put,
 * which also serve alone when a block is renamed or moved. The tile's origin decides position,
 * layer and drawing order, while its block decides name, tag, sprite and collider shape.
 */
#include "world/TileObject.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"

namespace brindlecot {

namespace {

// Puts liquids of the front layer over every block there.
constexpr int kFrontLiquidOrder = 24;

bool HasPolygon(const BlockBase& block) {
    return block.colliderType == ColliderType::POLYGON ||
           block.colliderType == ColliderType::POLYGONWITHBOXTRIGGER;
}

/// One shape for all full blocks.
const Shape& WholeCell() {
    static const Shape shape = Shape::Box();
    return shape;
}

/// Two steps that rise to the right, whatever the picture's rounding.
const Shape& Steps() {
    // Left of the centre the top lies at 0, and right of it at 0.5, so the lower step is half a
    // cell high and the upper one a full cell.
    static constexpr Vec2 stairColliderPoints[] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f},
                                                   {0, 0.5f},      {0, 0},        {-0.5f, 0}};
    static const Shape shape = Shape::Polygon(stairColliderPoints);
    return shape;
}

Shape ShapeOf(const BlockBase& block) {
    if (!HasPolygon(block)) return WholeCell();
    return block.IsStairs() ? Steps() : Shape::Outline(*block.itemSprite);
}

void AddColliders(SceneObject& object, const BlockBase& block) {
    if (block.colliderType == ColliderType::NOCOLLIDER) return;
    object.AddComponent<Collider>(ShapeOf(block),
                                  block.isTrigger ? Collider::Kind::Trigger : Collider::Kind::Solid);
    // Such a block ends up with two colliders: its polygon, and a trigger over the whole cell.
    if (block.colliderType == ColliderType::POLYGONWITHBOXTRIGGER)
        object.AddComponent<Collider>(WholeCell(), Collider::Kind::Trigger);
}

}  // namespace

Tile TileObject::Create(SceneObject& parent, Site site, const BlockBase& block) {
    SceneObject& object = parent.CreateChild({}, site.cell.Centre());
    const Tile tile{.block = &block,
                    .object = &object,
                    .renderer = &object.AddComponent<SpriteRenderer>(block.itemSprite),
                    .origin = site};
    Show(tile);
    Put(tile);
    AddColliders(object, block);
    return tile;
}

void TileObject::Put(const Tile& tile) {
    const int layer = tile.origin.layer;
    tile.object->SetLocalPosition(tile.origin.cell.Centre());
    tile.object->SetLayer(layer);
    DrawAsBlock(*tile.renderer, layer, tile.block->transparency);
    // This must follow DrawAsBlock, which has just set the order to the negated layer and would
    // otherwise overwrite the liquid's own order.
    if (layer == kFrontLayer && tile.block->materialType == MaterialType::LIQUID)
        tile.renderer->SetSortingOrder(kFrontLiquidOrder);
}

void TileObject::Show(const Tile& tile) {
    tile.object->SetName(tile.block->itemName);
    tile.object->SetTag(EnumName(tile.block->materialType));
    tile.renderer->SetSprite(tile.block->itemSprite);
}

void TileObject::Reshape(SceneObject& object, SpriteRenderer& renderer, const BlockBase& block,
                         const Sprite& sprite) {
    // Sprites are compared by address, so a call with the picture already shown does not trace the
    // outline again.
    if (renderer.GetSprite() == &sprite) return;
    renderer.SetSprite(&sprite);
    if (HasPolygon(block)) object.GetComponent<Collider>()->SetShape(Shape::Outline(sprite));
}

// Removes one collider at a time until none is found, since a block can have two. The new box is
// solid even when the block is marked as a trigger.
Collider& TileObject::ReplaceCollider(SceneObject& object, Vec2 size, Vec2 offset) {
    while (Collider* old = object.GetComponent<Collider>()) old->Destroy();
    return object.AddComponent<Collider>(Shape::Box(size), Collider::Kind::Solid, offset);
}

void TileObject::SortAmongBlocks(Renderer& renderer, int layer) {
    renderer.SetSorting(layer == kFrontLayer ? SortingLayer::Foreground : SortingLayer::Default, -layer);
}

void TileObject::DrawAsBlock(SpriteRenderer& renderer, int layer, float transparency) {
    SortAmongBlocks(renderer, layer);
    renderer.ShadeAsTile(transparency);
}

}  // namespace brindlecot
