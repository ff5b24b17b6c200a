/*
 * Keeps a torch hanging on a neighbouring block. Init adds the flame and the light source, then
 * restores the saved side or has SetupSpriteAndAnchor search for one. Both ways end in HangOn,
 * which ties the anchor, records the side and updates the sprite. When the support is destroyed,
 * the torch drops as an item and its tile is removed.
 */
#include "environment/Torch.h"

#include "core/EffectNames.h"
#include "core/ItemIds.h"
#include "core/definitions/DecorativeBase.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SpriteRenderer.h"
#include "environment/VFXManager.h"
#include "world/Facing.h"
#include "world/Placement.h"
#include "world/WorldManager.h"

namespace brindlecot {

namespace {

constexpr Vec2 kFlameOffset{0, 0.2f};
constexpr int kSideCount = kAllSides.size();

}  // namespace

void Torch::Init() {
    const auto& definition = *GetBlock().As<DecorativeBase>();
    VFXManager::AttachParticleSystem(Effects::kTorch, *this, kFlameOffset)->Play();
    GetWorld().links.lighting->AddLightSource(GetSite(), definition.lightLevel, definition.transparency,
                                              false);

    facingDirect = &OwnRecord(&SavableBlocks::rotatableBlockDictionary, FacingDirect::NULL_);
    // Takes the saved side out of the record and leaves NULL_ there, so a search that follows
    // starts from no side, and the record names one again only when HangOn succeeds in being
    // reached.
    const FacingDirect saved = std::exchange(*facingDirect, FacingDirect::NULL_);
    const Site support = GetSite().Toward(saved);
    if (support != GetSite() && GetWorld().CheckSpaceAvailable(support)) {
        HangOn(saved);
    } else {
        SetupSpriteAndAnchor();
    }
}

bool Torch::Interact(const ItemBase& item, float /*metaData*/) {
    // Moves the torch to the next side that can hold it; with a single support it ends up where it
    // was.
    if (item.itemID == ItemIds::kTurningKey) SetupSpriteAndAnchor();
    return false;
}

void Torch::AnchorDestroyed(SceneObject& /*anchorObject*/) {
    Drop({&GetBlock(), 1, GetBlock().metaData});
    GetWorld().RemoveTile(GetSite());
}

void Torch::onDeactivate() {
    anchor.LetGo();
}

void Torch::SetupSpriteAndAnchor() {
    // From the side the torch hangs on, the next that can hold it, round to its own side last.
    FacingDirect side = *facingDirect;
    // If no side will do, the loop ends without touching the anchor, the record or the sprite.
    for (int tried = 0; tried < kSideCount; ++tried) {
        side = NextSide(side);
        if (CanHangOn(side)) return HangOn(side);
    }
}

bool Torch::CanHangOn(FacingDirect side) const {
    const Tile* support = GetWorld().GetTile(GetSite().Toward(side));
    // An empty cell gives no support, and neither does another torch.
    return support && support->block->itemID != ItemIds::kTorch && Placement::IsSolid(*support);
}

void Torch::HangOn(FacingDirect side) {
    anchor.HangOn(GetWorld().GetTile(GetSite().Toward(side)), *this);
    *facingDirect = side;
    // Has to follow the write to the record, from which it reads the side.
    ChangeSprite();
}

void Torch::ChangeSprite() const {
    const auto& definition = *GetBlock().As<DecorativeBase>();
    const bool onWall = *facingDirect == FacingDirect::LEFT || *facingDirect == FacingDirect::RIGHT;
    // The wall sprite fits the left side and is mirrored for the right. Elsewhere the item sprite
    // is used, turned upside down when the torch hangs from above.
    GetRenderer().SetSprite(onWall ? definition.sprites.front() : definition.itemSprite);
    GetObject().SetScale({*facingDirect == FacingDirect::RIGHT ? -1.0f : 1.0f, 1});
    GetObject().SetRotation(*facingDirect == FacingDirect::UP ? 180 : 0);
}

}  // namespace brindlecot
