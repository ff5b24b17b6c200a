/*
 * Carries out what block behaviours share: looking round the site, reaching its save records,
 * redrawing and leaving the world. Watching neighbours works by event, whereas refreshing them
 * calls the adjoining tiles directly. OnDisable is final, so a derived block puts its own removal
 * step in onDeactivate, which is called from there.
 */
#include "world/BlockComponent.h"

#include <cmath>

#include "core/EventManager.h"
#include "core/interfaces/BlockInterfaces.h"
#include "engine/scene/Scene.h"
#include "save/records/SavedList.h"
#include "world/TileObject.h"
#include "world/WorldManager.h"

namespace brindlecot {

namespace {

constexpr float kTickSpread = 0.5f;

}  // namespace

float BlockComponent::DrawTickPeriod(float shortest) {
    return GetEngine().GetRandom().Range(shortest, shortest + kTickSpread);
}

void BlockComponent::Drop(const ItemAndAmount& stack) const {
    GetWorld().SpawnDropObject(stack, GetPosition(), site.layer);
}

FacingDirect BlockComponent::GetSideOfPlayer() const {
    const Handle<IPlayerBody>& player = GetWorld().links.player;
    // The offset runs from the block to the player, so (1, -3) gives DOWN and (2, 2) gives RIGHT;
    // without a player the zero offset fails each test and ends as LEFT.
    const Vec2 offset = player ? player->GetPosition() - GetPosition() : Vec2{};
    if (std::abs(offset.x) < std::abs(offset.y)) return offset.y > 0 ? FacingDirect::UP : FacingDirect::DOWN;
    return offset.x > 0 ? FacingDirect::RIGHT : FacingDirect::LEFT;
}

FacingDirect& BlockComponent::OwnFacing() const {
    // For a placed block the side is worked out even if a record exists, but it counts only when
    // one has to be made.
    return OwnRecord(&SavableBlocks::rotatableBlockDictionary,
                     loaded ? FacingDirect::LEFT : GetSideOfPlayer());
}

void BlockComponent::Reshape(const Sprite& sprite) const {
    TileObject::Reshape(GetObject(), *renderer, *block, sprite);
}

void BlockComponent::WatchNeighbours(const std::function<void()>& listener) {
    for (FacingDirect side : kAllSides) {
        const Site neighbour = site.Toward(side);
        if (neighbour.Exists())
            EventManager::StartListening(neighbour.Event(CellEvent::Added), *this, listener);
    }
}

void BlockComponent::RefreshNeighbours(std::span<const TileType> tileTypes) const {
    for (FacingDirect side : kFlatSides) {
        ITile* neighbour = GetWorld().FindBehaviour<ITile>(site.Toward(side));
        if (neighbour && neighbour->IsTileable() && neighbour->Offers(tileTypes)) neighbour->UpdateSelf();
    }
}

SavableBlocks& BlockComponent::GetRecords() {
    return GetWorld().GetSave().savableBlocks;
}

void BlockComponent::OnDisable() {
    // Being merely disabled, or unloaded with the scene, is no removal, so the block is not
    // disowned then.
    if (!IsDestroyed() || GetObject().GetScene().IsUnloading()) return;
    GetWorld().Disown(*this);
    if (!GetWorld().IsShuttingDown()) onDeactivate();
}

}  // namespace brindlecot
