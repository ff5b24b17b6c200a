/*
 * Builds an open vessel out of layered child pictures, and gives the blocks derived from it a
 * shake, an effect and a way to throw out items. BuildVessel has to run before Offer or any use of
 * the fills, and AttachEffect before SetEffectPlaying, because they set the pointers that these
 * follow.
 */
#include "machines/hand/HandBlock.h"

#include <cmath>

#include "engine/graphics/Atlas.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SpriteRenderer.h"
#include "environment/VFXManager.h"
#include "world/TileObject.h"
#include "world/WorldManager.h"

namespace brindlecot {
namespace {

constexpr Vec2 kRim{0, 0.5f};
constexpr Vec2 kOfferLift{0, 0.1f};
constexpr Vec2 kOfferScale{0.5f, 0.5f};
constexpr float kJoltTime = 0.2f;
constexpr float kJoltReach = 0.07f;
constexpr float kJoltDegrees = 540;

}  // namespace

// The atlas needs the block's sprite name with both endings, _back and _front. The offer is added
// before the fills and the front, which are meant to hide its lower part.
void HandBlock::BuildVessel(Rect fillArea) {
    const std::string& name = GetBlock().itemSprite->name;
    GetRenderer().SetSprite(Atlas::Get(name + "_back"));
    offer = &AddPicture("Offer");
    offer->GetObject().SetLocalPosition(kRim + kOfferLift);
    offer->GetObject().SetScale(kOfferScale);
    contents = &AddFill(fillArea);
    product = &AddFill(fillArea);
    AddPicture("Front", Atlas::Get(name + "_front"));
}

void HandBlock::AttachEffect(std::string_view name, Vec2 offset) {
    ps = VFXManager::AttachParticleSystem(name, *this, offset);
}

void HandBlock::SetEffectPlaying(bool playing) const {
    playing ? ps->Play() : ps->Stop();
}

void HandBlock::Offer(const Sprite* sprite) const {
    offer->SetSprite(sprite);
}

void HandBlock::Jolt() {
    // Set and not added to, so a tap during a shake starts it over.
    joltLeft = 1;
    Request(Call::Frame);
}

void HandBlock::OnFrame() {
    joltLeft = std::max(joltLeft - GetEngine().GetClock().GetDelta() / kJoltTime, 0.0f);
    // Reach and angle shrink together. 540 degrees are one and a half turns, so the sine is 0 at
    // both ends; halfway, at 270 degrees, the offset is 0.07 * 0.5 * -1 = -0.035. The last frame
    // puts the block back at exactly 0.
    GetObject().SetDrawOffset({kJoltReach * joltLeft * std::sin(Radians(kJoltDegrees * joltLeft)), 0});
    if (joltLeft == 0) Release(Call::Frame);
}

void HandBlock::EjectItem(const ItemAndAmount& stack) const {
    GetWorld().SpawnDropObject(stack, GetPosition() + kRim, GetSite().layer);
}

SpriteRenderer& HandBlock::AddPicture(std::string name, const Sprite* sprite) const {
    auto& renderer = GetObject().CreateChild(std::move(name)).AddComponent<SpriteRenderer>(sprite);
    TileObject::DrawAsBlock(renderer, GetSite().layer, GetBlock().transparency);
    return renderer;
}

Fill& HandBlock::AddFill(Rect area) const {
    SpriteRenderer& renderer = AddPicture("Fill");
    return renderer.GetObject().AddComponent<Fill>(renderer, area);
}

}  // namespace brindlecot
