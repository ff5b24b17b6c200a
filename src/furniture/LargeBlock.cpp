/*
 * Keeps a two-cell block's direction the same in the world and in its save record, and supplies
 * the renderer and sprites for its halves.
 */
#include "furniture/LargeBlock.h"

#include "engine/graphics/Atlas.h"
#include "engine/graphics/SpriteRenderer.h"
#include "world/TileObject.h"
#include "world/WorldManager.h"

namespace brindlecot {

void LargeBlock::TakeRecord() {
    const SavableLargeBlock* saved = FindRecord(&SavableBlocks::largeBlockDictionary);
    // The direction is reduced to 1 or -1: a saved x of 0.5 or 0 gives 1, and -2 gives -1.
    const int direction = saved ? (saved->scale.x >= 0 ? 1 : -1) : GetWorld().NewLargeBlockDirection();
    Face(static_cast<float>(direction));
}

void LargeBlock::Face(float direction) {
    GetObject().SetScale({direction, 1});
    record = &OwnRecord(&SavableBlocks::largeBlockDictionary);
    record->scale = {direction, 1};
    record->layer = GetSite().layer;
}

SpriteRenderer& LargeBlock::MakeOtherHalf(Vec2 offset) const {
    auto& half = GetObject().CreateChild("Half", offset).AddComponent<SpriteRenderer>();
    TileObject::DrawAsBlock(half, GetSite().layer, GetBlock().transparency);
    return half;
}

const Sprite* LargeBlock::GetPart(std::string_view ending) const {
    // An item sprite named oak and the ending _open_top look up oak_open_top.
    return Atlas::Get(GetBlock().itemSprite->name + std::string(ending));
}

}  // namespace brindlecot
