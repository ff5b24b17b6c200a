#include "furniture/Door.h"

#include "core/EventManager.h"
#include "core/ItemIds.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Physics.h"
#include "environment/LightController.h"
#include "world/TileObject.h"
#include "world/WorldManager.h"

namespace brindlecot {

namespace {

// The shut door is a slab along the edge of its cells that the player faced it from.
constexpr Vec2 kSlabSize{0.2f, 2};
constexpr Vec2 kSlabOffset{-0.4f, 0.5f};

constexpr std::string_view kLockOutTimer = "ResetCanOpen";
constexpr double kLockOut = 0.3;
constexpr float kVolume = 0.7f;

}  // namespace

void Door::Init() {
    TakeRecord();
    doorTop = &MakeOtherHalf({0, 1});
    doorTop->SetFlipX(true);
    GetRenderer().SetFlipX(true);
    doorCollider = &TileObject::ReplaceCollider(GetObject(), kSlabSize, kSlabOffset);
    ShowState();
    // A door that has just been placed or loaded waits, as it does after a swing.
    StartTimer(kLockOutTimer, kLockOut, [] {});

    // The upper cell is registered with the lighting only after this set-up.
    EventManager::StartListening(Events::kBlocksFilled, *this, [this] {
        EventManager::StopListening(Events::kBlocksFilled, *this);
        LetLightThrough();
    });
}

bool Door::Interact(const ItemBase& item, float /*metaData*/) {
    if (item.itemID == ItemIds::kTurningKey) {
        Face(-GetDirection());
    } else {
        Swing(!IsOpen());
    }
    return false;
}

void Door::Swing(bool open) {
    if (HasTimer(kLockOutTimer) || IsPlayerInWay()) return;
    record->activeState = open;
    ShowState();
    LetLightThrough();
    GetWorld().links.sounds->PlayNewSoundEffect(open ? SoundEffect::DoorOpen : SoundEffect::DoorClose,
                                                kVolume, 1, false, GetPosition(),
                                                LayerIndex(GetSite().layer));
    StartTimer(kLockOutTimer, kLockOut, [] {});
}

bool Door::IsPlayerInWay() const {
    if (!IsOpen() || GetSite().layer != kMainLayer) return false;
    const Convex slab = Convex::Box(GetObject().ToWorld(kSlabOffset), kSlabSize);
    return GetEngine().GetPhysics().Overlap(slab, QueryFilter::Solids(MaskOf(kPlayerLayer))) != nullptr;
}

void Door::ShowState() const {
    doorTop->SetSprite(GetPart(IsOpen() ? "_open_top" : "_closed_top"));
    GetRenderer().SetSprite(GetPart(IsOpen() ? "_open_bottom" : "_closed_bottom"));
    doorCollider->SetTrigger(IsOpen());
}

void Door::LetLightThrough() const {
    for (Site site : {GetSite(), GetSite().Above()})
        LightController::instance->SetTransparency(site, IsOpen() ? 1 : 0);
}

}  // namespace brindlecot
