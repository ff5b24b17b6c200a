/*
 * Lets the player open, shut and turn a trapdoor, with both choices kept in save records. Set-up
 * binds pointers to the two records and swaps in a thin collider. An interaction then changes one
 * record through its pointer and refreshes the sprite, collider and light from both.
 */
#include "furniture/Hatch.h"

#include "core/ItemIds.h"
#include "core/definitions/DecorativeBase.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "world/TileObject.h"
#include "world/WorldManager.h"

namespace brindlecot {

namespace {

// Shut, the hatch is a thin board across the floor of its cell.
constexpr Vec2 kSlabSize{1, 0.18f};
// The board reaches from -0.41 - 0.09 = -0.5 up to -0.41 + 0.09 = -0.32.
constexpr Vec2 kSlabOffset{0, -0.41f};

}  // namespace

void Hatch::Init() {
    SetUp(GetPosition().x < GetWorld().links.player->GetPosition().x ? FacingDirect::RIGHT
                                                                     : FacingDirect::LEFT);
}

bool Hatch::Interact(const ItemBase& item, float /*metaData*/) {
    if (item.itemID == ItemIds::kTurningKey) {
        *facingDirect = *facingDirect == FacingDirect::LEFT ? FacingDirect::RIGHT : FacingDirect::LEFT;
    } else {
        *hatchOpen = !*hatchOpen;
    }
    ShowState();
    return false;
}

void Hatch::SetUp(FacingDirect unlessSaved) {
    facingDirect = &OwnRecord(&SavableBlocks::rotatableBlockDictionary, unlessSaved);
    hatchOpen = &OwnRecord(&SavableBlocks::toggleBlockDictionary, false);
    hatchCollider = &TileObject::ReplaceCollider(GetObject(), kSlabSize, kSlabOffset);
    // ShowState follows all three pointers, so it must come after they are set.
    ShowState();
}

void Hatch::ShowState() const {
    GetRenderer().SetSprite(GetBlock().As<DecorativeBase>()->sprites.at(*hatchOpen ? 1 : 0));
    GetRenderer().SetFlipX(*facingDirect == FacingDirect::LEFT);
    hatchCollider->SetEnabled(!*hatchOpen);
    GetWorld().links.lighting->AddBlock(GetSite(), *hatchOpen ? 1 : GetBlock().transparency, false);
}

}  // namespace brindlecot
