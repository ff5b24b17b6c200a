/*
 * Uses up the held item after it has been pressed for long enough. Press adds the frame's time on
 * each call, so it belongs in every frame of the press; its first call starts the animation and
 * effects, and the one that reaches consumeTime finishes the item. Stop throws the collected time
 * away, so an interrupted meal starts again from zero.
 */
#include "player/control/Eating.h"

#include "core/EffectNames.h"
#include "core/EventManager.h"
#include "core/ItemIds.h"
#include "core/Stats.h"
#include "core/definitions/FoodBase.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/Atlas.h"
#include "engine/graphics/ParticleSystem.h"
#include "environment/WeatherManager.h"
#include "inventory/PlayerInventory.h"
#include "player/Player.h"
#include "player/body/PlayerVitals.h"
#include "player/character/CharacterAnimations.h"
#include "player/character/CharacterRig.h"
#include "world/WorldManager.h"

namespace brindlecot {

namespace {

constexpr float kRainCallVolume = 0.6f;

Colour AverageColourOf(const Sprite& sprite) {
    // Packs the three channels as red, green, blue: 200, 100 and 50 become 0xC86432.
    const Pixel mean = GetAverageColour(SetTexture(sprite));
    return Colour::Hex(static_cast<std::uint32_t>(mean.r << 16 | mean.g << 8 | mean.b));
}

}  // namespace

void Eating::OnCreate() {
    sound = &GetObject().AddComponent<AudioSource>();
    sound->SetLooping(true);
    // The mouth and the hand are made in the rig's own OnCreate, which must have run by now.
    foodParticleSystem = &player.GetRig().GetMouth().AddComponent<ParticleSystem>(Effects::kFood);
    consumablePS = &player.GetRig().GetToolHolder().AddComponent<ParticleSystem>(Effects::kConsumable);
}

void Eating::Press(ItemAndAmount held) {
    // Checked on every call, so rain that starts midway also ends the use of a rain caller.
    if (!CanUse(*held.item)) return Stop();
    if (!consuming) Begin(*held.item);
    consumeTimer += GetEngine().GetClock().GetDelta();
    if (consumeTimer >= consumeTime) Finish(held);
}

// Neither is used up for nothing: food wants an appetite, and the rain caller a dry sky.
bool Eating::CanUse(const ItemBase& item) const {
    if (item.As<FoodBase>()) return player.GetVitals().CanEat();
    if (item.itemType != ItemTypes::CONSUMABLE) return false;
    return item.itemID != ItemIds::kRainCaller || !WeatherManager::instance->IsRaining();
}

void Eating::Stop() {
    // Further calls return here; otherwise each would play the stopping animation again.
    if (!std::exchange(consuming, false)) return;
    consumeTimer = 0;
    sound->Stop();
    foodParticleSystem->Stop();
    consumablePS->Stop();
    player.GetAnimator().Play(CharacterAnimations::kStopConsuming);
}

void Eating::Begin(const ItemBase& item) {
    consuming = true;
    player.GetAnimator().Play(CharacterAnimations::kConsume);
    if (item.itemID == ItemIds::kRainCaller) consumablePS->Play();
    // Other consumables get the animation without crumbs or eating sound.
    if (item.itemType != ItemTypes::FOOD) return;
    foodParticleSystem->SetColour(AverageColourOf(*item.itemSprite));
    foodParticleSystem->Play();
    sound->Play("eat");
}

void Eating::Finish(const ItemAndAmount& held) {
    // Resets the timer first, so that a press that goes on has to last the full time again for the
    // next item.
    Stop();
    if (held.item->itemID == ItemIds::kApple) Track(Stats::kEatAnApple);
    if (held.item->itemID == ItemIds::kRainCaller) {
        GetWorld().links.sounds->PlayNewSoundEffect(SoundEffect::RainCall, kRainCallVolume, 1, false,
                                                    player.GetPosition(), LayerIndex(kMainLayer));
        WeatherManager::instance->StartRaining();
    }
    // `held` refers to the copy that Press received, so it still names the food after the toolbar
    // has changed.
    GetInventory().GetToolbar().UseItem(held.item->itemID, held.metaData);
    if (const auto* food = held.item->As<FoodBase>()) player.GetVitals().AddHunger(food->foodValue);
}

}  // namespace brindlecot
