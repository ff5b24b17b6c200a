/*
 * Turns one tracked touch into work on blocks: a hold mines, and a tap uses, places or fills.
 * OnFrame updates the touch and clears what belongs to a single touch, while InteractWithBlocks
 * finds the tile under the finger and sends it to TouchBlock or TouchFreeCell. Its return value
 * tells the caller whether to take an item from the held stack. Mining itself, with its progress
 * and target, lives in the BlockMining component.
 */
#include "player/touch/BlockInteraction.h"

#include <algorithm>

#include "core/definitions/ToolBase.h"
#include "core/interfaces/BlockInterfaces.h"
#include "engine/input/Input.h"
#include "engine/widgets/WidgetSystem.h"
#include "player/Player.h"
#include "player/camera/PinchZoom.h"
#include "player/camera/ZoomCamera.h"
#include "player/touch/BlockMining.h"
#include "world/BlockComponent.h"
#include "world/Buckets.h"
#include "world/WorldManager.h"

namespace brindlecot {

namespace {

constexpr double kTapPause = 0.3;

// Tells an empty bucket by whether it has a form filled with water.
bool IsEmptyBucket(const ItemBase& item) {
    return Buckets::Fill(item.itemID, LiquidType::WATER).has_value();
}

}  // namespace

void BlockInteraction::OnCreate() {
    mining = &GetObject().AddComponent<BlockMining>(playerRef);
    Request(Call::Frame);
}

void BlockInteraction::OnFrame() {
    // Taken before the update, so that the end of a hold shows as a change between the two.
    const bool wasHeld = touch.IsHeld();
    touch.Update();
    if (touch.HasBegun()) {
        // These marks last for one touch: a block broken, a spot used or soil tilled by the last
        // finger must not hold back the next.
        blockJustBroken = false;
        usedAt.reset();
        tilledSite.reset();
    }
    if (touch.HasEndedHold()) IgnoreTapsForAWhile();
    if (wasHeld && !touch.IsHeld()) StopWork();
}

int BlockInteraction::InteractWithBlocks(int interactionLayer, const ItemBase& currentItem, float metaData) {
    // Interrupt forgets the touch, so a pinch leaves through the next line and neither finger
    // mines or places.
    if (PinchZoom::IsZooming()) Interrupt();
    if (!touch.IsDown()) return kNothingUsed;
    if (IsAnyTouchOnUI()) {
        Freeze();
        return kNothingUsed;
    }
    const Site site{Cell::Nearest(touch.GetWorldPoint()), interactionLayer};
    const Tile* tile = GetWorld().GetTile(site);
    // Fluid counts as a block only for an empty bucket. With anything else in hand the cell is
    // treated as free.
    processBreaking = tile && (!tile->IsFluid() || IsEmptyBucket(currentItem));
    mining->Aim(tile);

    const ItemAndAmount held{&currentItem, 1, metaData};
    // False means that no item is used up, which is also the answer while mining, even though work
    // was done.
    if (!(processBreaking ? TouchBlock(site, *tile, held) : TouchFreeCell(site, held))) return kNothingUsed;
    SpendTouch();
    return currentItem.itemID;
}

void BlockInteraction::SpendTouch() {
    if (touch.IsDown()) usedAt = touch.GetPixel();
}

void BlockInteraction::Interrupt() {
    // The work has to stop before the touch is forgotten, since this test depends on the touch.
    if (touch.IsDown()) StopWork();
    touch.Forget();
}

bool BlockInteraction::IsPointerOverUIObject() const {
    return touch.IsDown() && GetEngine().GetWidgets().IsOverInterface(touch.GetPixel());
}

bool BlockInteraction::IsAnyTouchOnUI() {
    return std::ranges::any_of(GetEngine().GetInput().GetFingers(), [](const Touch& finger) {
        return GetEngine().GetWidgets().IsOverInterface(finger.position);
    });
}

void BlockInteraction::StopWork() {
    mining->ResetBreakingAnimation();
    ZoomCamera::instance->DeactivateZoomCam();
}

// Work waits while a finger is on a button, and is lost when the player walks away from it.
void BlockInteraction::Freeze() {
    const SceneObject* target = mining->GetTarget();
    // While the target is still in reach nothing is reset, so mining can go on once the finger
    // leaves the button.
    if (!touch.IsHeld() || !target || IsInReach(target->GetPosition())) return;
    mining->Aim(nullptr);
    StopWork();
    processBreaking = false;
}

void BlockInteraction::IgnoreTapsForAWhile() {
    StartTimer(kResetWasHeld, kTapPause, [] {});
}

bool BlockInteraction::IsInReach(Vec2 point) const {
    return Distance(playerRef.GetPosition(), point) < maxMiningDistance;
}

void BlockInteraction::Face(Vec2 point) const {
    playerRef.FaceTowards(point.x - playerRef.GetPosition().x);
}

bool BlockInteraction::TouchBlock(Site site, const Tile& tile, const ItemAndAmount& held) {
    // The tile's origin is used and not the touched cell, so a tile that spans several cells has
    // one point for both facing and reach.
    const Vec2 position = tile.origin.cell.Centre();
    Face(position);
    if (!IsInReach(position)) {
        StopWork();
        return false;
    }
    // Fluid is left out, so holding an empty bucket on water mines nothing and the lift below can
    // fill it.
    if (touch.IsHeld() && !tile.IsFluid()) {
        Mine(site, tile, *held.item);
        return false;
    }
    if (!touch.IsLifted() || !CanTap()) return false;
    // A block with a behaviour of its own comes first, and its answer decides whether the held
    // item is used up.
    if (auto* handler = GetWorld().FindBehaviour<IInteractable>(site))
        return handler->Interact(*held.item, held.metaData);
    // Fluid gets this far only with an empty bucket. While the kResetLiquidPlaced timer runs, the
    // tap searches the layers and does not fill it.
    if (!tile.IsFluid() || HasTimer(kResetLiquidPlaced)) return MultilayerInteract(site.cell, held);
    FillBucket(site, held);
    return false;
}

// Soil just tilled stays in its cell, and the hold that tilled it goes on only in other cells.
void BlockInteraction::Mine(Site site, const Tile& tile, const ItemBase& item) {
    if (site == tilledSite) return;
    // Reached only in another cell, so a finger that comes back to the tilled cell later can work
    // it again.
    tilledSite.reset();
    ZoomCamera::instance->ActivateZoomCam(touch.GetPixel(), touch.GetWorldPoint(), site.layer);
    const auto* tool = item.As<ToolBase>();
    // Asked before Work, which may change the very block that the answer depends on.
    const bool tills = BlockMining::Tills(*tile.block, tool);
    if (!mining->Work(tile, tool)) return;
    blockJustBroken = true;
    StopWork();
    if (tills) tilledSite = site;
}

bool BlockInteraction::MultilayerInteract(Cell cell, const ItemAndAmount& held) {
    if (!CanTap()) return false;
    // Goes through the layers of the cell from the front one on, skipping blocks that have no
    // behaviour or are out of reach. The first that fits ends the search, even when its Interact
    // returns false.
    for (Site site{cell, kFrontLayer}; site.Exists(); ++site.layer) {
        const Tile* tile = GetWorld().GetTile(site);
        if (!tile) continue;
        Face(tile->origin.cell.Centre());
        auto* handler = GetWorld().FindBehaviour<IInteractable>(site);
        if (!handler || !IsInReach(tile->origin.cell.Centre())) continue;
        // Starts a pause of 0.3 seconds for taps before the block reacts, whatever its answer is.
        IgnoreTapsForAWhile();
        return handler->Interact(*held.item, held.metaData);
    }
    return false;
}

}  // namespace brindlecot
