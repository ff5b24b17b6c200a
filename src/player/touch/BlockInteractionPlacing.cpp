/*
 * Handles a finger on a cell that has no block in its way. TouchFreeCell first rules out holds and
 * cells this touch has already used, then sends the held item to pouring, planting, placing or
 * MultilayerInteract, and CanPlaceAt must agree before the first three change the cell. A true
 * answer means that one unit of the held item was used; buckets are swapped in the bag here
 * instead, so they answer false. Two short timers keep a bucket from being filled and emptied in
 * quick succession.
 */
#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/math/Rect.h"
#include "inventory/PlayerInventory.h"
#include "player/Player.h"
#include "player/body/PlayerProbes.h"
#include "player/character/CharacterAnimations.h"
#include "player/touch/BlockInteraction.h"
#include "world/Buckets.h"
#include "world/Fluids.h"
#include "world/Placement.h"
#include "world/WorldManager.h"

namespace brindlecot {

namespace {

/// The least distance from the player at which a solid block is placed on the main layer.
constexpr float pubMinMiningDistance = 1;
constexpr float kDragCells = 0.5f;
constexpr float kPlaceVolume = 0.8f;
constexpr double kBucketPause = 0.2;

/// The body of a player at that position overlaps the cell.
bool IsInBody(Vec2 playerPosition, Cell cell) {
    const Rect body = Rect::Around(playerPosition + PlayerProbes::kBodyOffset, PlayerProbes::kBodySize);
    return body.Overlaps(Rect::Around(cell.Centre(), {1, 1}));
}

}  // namespace

// A cell with a fluid in it counts as free.
bool BlockInteraction::TouchFreeCell(Site site, const ItemAndAmount& held) {
    if (touch.IsHeld()) {
        StopWork();
        return false;
    }
    // A long touch works on blocks, or eats: where it is lifted, nothing is placed or poured.
    if (touch.HasEndedHold() || !HasLeftUsedCell()) return false;
    const Placement::Use use = Placement::UseOf(*held.item);
    if (use == Placement::Use::Pour) {
        PourBucket(site, held);
        return false;
    }
    // This return has to come before the cast below, which takes the held item to be a block.
    if (blockJustBroken || use == Placement::Use::Never) return MultilayerInteract(site.cell, held);

    const BlockBase& block = *held.item->As<BlockBase>();
    if (!CanPlaceAt(site, block)) return false;
    if (use == Placement::Use::Plant) return Plant(site, held);
    return !HasTimer(kResetLiquidPickup) && PlaceItem(site, block);
}

// The used point is kept as a pixel and converted with the present camera, so when the view
// scrolls under a still finger both points shift together and the distance stays 0. If the used
// pixel now lies at x 3.0, a finger at 3.4 is still on the used cell, and one at 3.5 has left it.
bool BlockInteraction::HasLeftUsedCell() const {
    return !usedAt ||
           Distance(Camera::GetMain()->ScreenToWorld(*usedAt), touch.GetWorldPoint()) >= kDragCells;
}

bool BlockInteraction::CanPlaceAt(Site site, const BlockBase& block) const {
    const Tile* fluid = GetWorld().GetTile(site);
    const bool keepsClear = site.layer == kMainLayer && !(fluid && fluid->block->isTrigger);
    // On the main layer without fluid, a solid block 0.8 from the player fails the test for more
    // than 1. In a fluid the limit is 0, so the same block passes and IsInBody decides.
    const float minMiningDistance = keepsClear ? pubMinMiningDistance : 0;
    const Vec2 centre = site.cell.Centre();
    if (!IsInReach(centre)) return false;
    if (block.isTrigger) return true;
    // Water or lava lets a block in closer, but never into the body, which it would shut in.
    const Vec2 player = playerRef.GetPosition();
    return Distance(player, centre) > minMiningDistance &&
           !(site.layer == kMainLayer && IsInBody(player, site.cell));
}

bool BlockInteraction::PlaceItem(Site site, const BlockBase& block) {
    if (!Placement::PlaceItem(site, block)) return false;
    playerRef.GetAnimator().Play(CharacterAnimations::kPlaceItem, 0);
    GetWorld().links.sounds->PlayNewSoundEffect(SoundEffect::BlockPlaced, kPlaceVolume, 1, false,
                                                site.cell.Centre(), LayerIndex(site.layer));
    return true;
}

bool BlockInteraction::Plant(Site site, const ItemAndAmount& held) {
    // A failed planting still gives the item its chance in MultilayerInteract, whose answer then
    // becomes the result.
    if (!Placement::Plant(site, *held.item->As<BlockBase>())) return MultilayerInteract(site.cell, held);
    playerRef.GetAnimator().Play(CharacterAnimations::kPlaceItem, 0);
    return true;
}

void BlockInteraction::FillBucket(Site site, const ItemAndAmount& held) {
    const std::optional<int> filled = Buckets::Fill(held.item->itemID, Fluids::IsSourceBlock(site));
    // The fluid is removed only after the bag has exchanged the bucket, so a failed exchange
    // leaves the cell as it was.
    if (!filled || !GetInventory().GetBag().ExchangeOne(held.item->itemID, held.metaData, filled)) return;
    GetWorld().RemoveFluidTile(site);
    StartTimer(kResetLiquidPickup, kBucketPause, [] {});
}

void BlockInteraction::PourBucket(Site site, const ItemAndAmount& held) {
    const Buckets::Filled& bucket = *Buckets::Find(held.item->itemID);
    const BlockBase& fluid = Placement::PouredBlock(bucket);
    if (HasTimer(kResetLiquidPickup) || HasTimer(kResetLiquidPlaced) || !CanPlaceAt(site, fluid)) return;
    if (!GetInventory().GetBag().ExchangeOne(held.item->itemID, held.metaData, bucket.Leaves())) return;
    Placement::Pour(site, bucket);
    // Without this, the same touch could pour again as soon as the pause ended; now it must first
    // be dragged half a cell away.
    SpendTouch();
    StartTimer(kResetLiquidPlaced, kBucketPause, [] {});
}

}  // namespace brindlecot
