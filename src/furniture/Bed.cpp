/*
 * Handles a bed two cells wide: its placing, turning, sleeping and the player's spawn point.
 * Interact turns the bed for the turning key and otherwise tries to sleep; waking sets the clock
 * and claims the spawn point. A bed without a record ignores taps and is handed back shortly after
 * loading.
 */
#include "furniture/Bed.h"

#include "core/EventManager.h"
#include "core/ItemIds.h"
#include "engine/graphics/SpriteRenderer.h"
#include "environment/WeatherManager.h"
#include "world/TileObject.h"
#include "world/WorldManager.h"

namespace brindlecot {

namespace {

constexpr int kBedtime = 20;
constexpr int kWakingHour = 8;
constexpr double kRefundDelay = 0.1;

// The mattress ends at the middle of the cell, where the feet of a player who wakes above it are.
constexpr Vec2 kMattressSize{2, 0.5f};
constexpr Vec2 kMattressOffset{0.5f, -0.25f};

}  // namespace

void Bed::Init() {
    TakeRecord();
    GetRenderer().SetSprite(GetPart("_head"));
    MakeOtherHalf({1, 0}).SetSprite(GetPart("_foot"));
    TileObject::ReplaceCollider(GetObject(), kMattressSize, kMattressOffset);
}

// The spawn point is not saved: each loaded bed claims it, and the last one wins.
void Bed::InitFromFile() {
    if (!FindRecord(&SavableBlocks::largeBlockDictionary))
        return StartTimer("RemoveBed", kRefundDelay, [this] { RemoveBed(); });
    Init();
    AnnounceSpawnPoint();
}

bool Bed::Interact(const ItemBase& item, float /*metaData*/) {
    if (!record) return false;
    if (item.itemID == ItemIds::kTurningKey) {
        Turn();
    } else {
        Sleep();
    }
    return false;
}

void Bed::WakeUp() {
    WeatherManager::instance->SetTime(kWakingHour);
    AnnounceSpawnPoint();
}

void Bed::onDeactivate() {
    if (record) EventManager::TriggerEvent(Events::kResetPlayerSpawn);
}

Site Bed::GetFootSite() const {
    return GetSite().Toward(GetDirection() > 0 ? FacingDirect::RIGHT : FacingDirect::LEFT);
}

// The cells over both halves must be free. CheckSpaceAvailable answers true for an occupied one.
bool Bed::IsThereSomethingBlocking() const {
    return GetWorld().CheckSpaceAvailable(GetSite().Above()) ||
           GetWorld().CheckSpaceAvailable(GetFootSite().Above());
}

void Bed::Sleep() {
    const float hour = WeatherManager::instance->GetCurrentTime();
    // Sleep is refused from 8 to 20, both ends included.
    if (hour >= kWakingHour && hour <= kBedtime) {
        SendMessage("It's too early to sleep...");
    } else if (IsThereSomethingBlocking()) {
        SendMessage("Unable to sleep as bed is blocked...");
    } else {
        // The bed may be gone before the player wakes, so the callback holds a handle and checks
        // it.
        GetWorld().links.sleep->SetPlayerSleeping([bed = Handle<Bed>(*this)] {
            if (bed) bed->WakeUp();
        });
    }
}

void Bed::Turn() {
    // Head and foot swap within the same two cells: a head at 5 with its foot at 6 becomes a head
    // at 6 with its foot at 5. The foot is looked up before the direction changes, because
    // GetFootSite depends on it.
    const Site foot = GetFootSite();
    if (GetWorld().FindBehaviour<Bed>(foot) != this) return;

    const float direction = -GetDirection();
    GetObject().SetScale({direction, 1});
    GetWorld().MoveBlock(GetSite(), foot);
    Face(direction);
}

void Bed::AnnounceSpawnPoint() const {
    EventManager::TriggerEventWithParameter(Events::kSetPlayerSpawn, GetSite().cell.Above(), GetSite().layer);
}

void Bed::RemoveBed() {
    // A refused pick-up leaves a drop instead, so the bed is not lost.
    if (!GetWorld().links.playerItems->TryPickUp(GetBlock(), 0)) Drop({&GetBlock(), 1, 0});
    GetWorld().RemoveTile(GetSite());
}

}  // namespace brindlecot
