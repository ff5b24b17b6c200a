/*
 * Drives a creature from two sources: a repeating think timer and the contacts of its reach. Each
 * think tick looks for the player, lets the body check its footing, and then deals with sunlight;
 * contacts lead to attacks. Named timers double as state, since a running one means that the
 * creature is searching, pausing between blows or burning. Death goes through CleanUp, which sets
 * isDead at once but leaves the object in place for a second, so the entry points test that flag
 * first.
 */
#include "environment/creatures/BaseMob.h"

#include "core/DataManager.h"
#include "core/EffectNames.h"
#include "core/EventManager.h"
#include "core/ObjectTags.h"
#include "core/Stats.h"
#include "core/definitions/ToolBase.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "environment/VFXManager.h"
#include "environment/WeatherManager.h"
#include "environment/creatures/MobBody.h"
#include "world/RandomObjectSelector.h"
#include "world/WorldManager.h"

namespace brindlecot {

namespace {

constexpr double kThinkPeriod = 0.225;
constexpr double kDyingTime = 1;

constexpr std::string_view kSearchTimer = "LosingPlayerLocation";
constexpr double kSearchTime = 10;

constexpr std::string_view kAttackPauseTimer = "ResetAttack";
constexpr float kAttackPauseFactor = 1.2f;
constexpr float kAttackRange = 2;
// Wider than the body's own box, so contact begins before the bodies touch.
constexpr Vec2 kReach{1.3f, 2};

constexpr std::string_view kBurnTimer = "Burn";
constexpr float kBurnDamage = 1.5f;
// Serves both as the length of the upward ray that tests for shelter and as the radius of the
// search for shade.
constexpr float kShadeRange = 20;
constexpr float kShadeHeadroom = 4;

constexpr int kMostLoot = 2;

// Dereferenced unchecked, so the world's player link must be set before the first think tick.
IPlayerBody& ThePlayer() {
    return *GetWorld().links.player;
}

}  // namespace

void BaseMob::OnCreate() {
    SceneObject& object = GetObject();
    object.SetLayer(kMobLayer);
    object.SetTag(Tags::kMob);
    // The animator comes first because the body and the figure are both built with a reference to
    // it.
    mobAnimator = &object.AddComponent<Animator>();
    body = &object.AddComponent<MobBody>(kind, *mobAnimator);
    LightController::instance->AddBodyToBeLit(
        object, kind.buildFigure(object, *mobAnimator, GetData().Item(kind.weapon).itemSprite));

    SceneObject& reach = object.CreateChild("Reach");
    reach.SetLayer(kMobInteractionLayer);
    reach.AddComponent<Collider>(Shape::Box(kReach), Collider::Kind::Trigger);

    voice = &object.AddComponent<AudioSource>();
    voice->SetPositional(true);
    flames = VFXManager::AttachParticleSystem(Effects::kBurning, object, GetPosition(), kMobLayer);
    flames->SetSortingLayer(SortingLayer::FrontEffects);
    StartRepeatingTimer("AiUpdate", 0, kThinkPeriod, [this] { AiUpdate(); });
}

// Health of exactly 0 is death. Loot and the kill count belong to this path alone, and the isDead
// test keeps a second blow during the dying second from dropping loot again.
void BaseMob::TakeDamage(float damage, Vec2 damageCauserPos, bool playerDamage) {
    if (isDead) return;
    body->KnockBackFrom(damageCauserPos);
    mobAnimator->Play("Hurt", 0);
    currentMobHealth -= damage;
    if (currentMobHealth > 0) return Cry("hurt");

    if (playerDamage) Track(Stats::Of(Stats::kKilled, kind.name));
    Cry("death");
    DropLoot();
    CleanUp();
}

void BaseMob::CleanUp() {
    // The exchange lets one call through, so there is a single death animation and a single Vanish
    // timer. A burn timer may keep ticking until the object goes, but TakeDamage ignores the dead.
    if (std::exchange(isDead, true)) return;
    body->Move(0, false);
    flames->Stop();
    mobAnimator->SetTrigger("MobDead");
    StartTimer("Vanish", kDyingTime, [this] { GetObject().Destroy(); });
}

void BaseMob::OnContactStay(Collider& /*own*/, Collider& other) {
    if (other.GetObject().GetTag() != Tags::kPlayer || isDead || ThePlayer().IsDead()) return;
    // The ray keeps a blow from landing through a wall that the reach overlaps.
    if (!HasTimer(kAttackPauseTimer) && SeesPlayer(GetPosition(), kAttackRange)) Attack();
}

void BaseMob::AiUpdate() {
    if (isDead) return;
    if (ThePlayer().IsDead()) {
        body->Move(0, false);
    } else {
        // The order matters: LookForPlayer sets a direction and clears the jump, then WatchStep
        // may stop it or add a jump. FeelTheSun comes last so that a search for shade can replace
        // the standstill of a creature that has found no one.
        LookForPlayer();
        body->WatchStep();
    }
    FeelTheSun();
}

void BaseMob::LookForPlayer() {
    const Vec2 toPlayer = ThePlayer().GetPosition() - GetPosition();
    // Out of range it stands still but keeps playerDetected, so it resumes the chase if the player
    // comes back before a running search timer ends.
    if (Length(toPlayer) > kind.detectionRadius) return body->Move(0, false);

    if (SeesPlayer(body->GetEyes(), kind.detectionRadius)) {
        CancelTimer(kSearchTimer);
        if (!std::exchange(playerDetected, true)) {
            mobAnimator->SetTrigger("FoundPlayer");
            Cry("rattle");
        }
    } else if (playerDetected && !HasTimer(kSearchTimer)) {
        StartTimer(kSearchTimer, kSearchTime, [this] { LosingPlayerLocation(); });
    }
    // While the search timer runs, it heads for the player's real position even without sight.
    // Only the horizontal share counts: a player 3 across and 4 up gives a move of 3/5 = 0.6.
    body->Move(playerDetected ? Normalised(toPlayer).x : 0, false);
}

// The direction is measured between the two positions, whatever `from` is, so a ray from the eyes
// runs parallel to that line. The nearest hit decides: terrain in front of the player hides them.
bool BaseMob::SeesPlayer(Vec2 from, float range) const {
    const QueryFilter inTheWay = QueryFilter::Solids(MobBody::kTerrain | MaskOf(kPlayerLayer));
    const std::optional<Hit> hit =
        GetEngine().GetPhysics().Raycast(from, ThePlayer().GetPosition() - GetPosition(), range, inTheWay);
    return hit && hit->collider->GetObject().GetTag() == Tags::kPlayer;
}

void BaseMob::LosingPlayerLocation() {
    playerDetected = false;
    mobAnimator->SetTrigger("LostPlayer");
    body->Move(0, false);
}

// The sky is looked at only by day: a fire caught before sunset burns on through the night, shelter or not.
void BaseMob::FeelTheSun() {
    if (!kind.burnInSunLight || !WeatherManager::instance->GetIsDay()) return;
    if (MobBody::Feels(GetPosition(), {0, 1}, kShadeRange)) {
        CancelTimer(kBurnTimer);
        flames->Stop();
    } else if (!HasTimer(kBurnTimer)) {
        // Hurt from straight below, it only hops.
        StartRepeatingTimer(kBurnTimer, 0, 1,
                            [this] { TakeDamage(kBurnDamage, GetPosition() - Vec2{0, 1}, false); });
        flames->Play();
    } else if (!playerDetected) {
        // A chase takes precedence over shelter, so a burning creature that has found the player
        // keeps after them.
        LookForShade();
    }
}

// Only scenery on the shade layer attracts it; no block of the world is on that.
void BaseMob::LookForShade() {
    std::array<Collider*, 16> buffer;
    for (Collider* shade : GetEngine().GetPhysics().OverlapAll(Convex::Circle(GetPosition(), kShadeRange),
                                                               MaskOf(kShadeLayer), buffer)) {
        const Rect bounds = shade->GetBounds();
        if (bounds.Centre().y <= GetPosition().y + 1) continue;
        // Probes downwards for ground close beneath the shade. The ray starts 0.1 outside the
        // bounds because the shade layer counts as terrain, and the shade itself would be hit from
        // within.
        const bool cramped =
            MobBody::Feels({bounds.Centre().x, bounds.Grown(0.1f).y}, {0, -1}, kShadeHeadroom);
        // Move overwrites the previous order, so with several candidates the last one in the
        // buffer decides.
        body->Move(cramped ? GetEngine().GetRandom().Range(-1.0f, 1.0f)
                           : Normalised(bounds.Centre() - GetPosition()).x,
                   false);
    }
}

void BaseMob::Attack() {
    mobAnimator->Play("SkeletonSwingAttack", 0);
    // The empty callback is intended: OnContactStay only asks whether the timer exists. An
    // attackSpeed of 0.5 gives a pause of 0.6 seconds. The kind's weapon has to be a ToolBase, as
    // the cast is used unchecked.
    StartTimer(kAttackPauseTimer,
               GetData().Item(kind.weapon).As<ToolBase>()->attackSpeed * kAttackPauseFactor, [] {});
    ThePlayer().TakeDamage(kind.meleeDamage, GetPosition());
}

void BaseMob::DropLoot() const {
    const ItemBase& loot = RandomObjectSelector::GetRandomItemFromDropChances(
        GetData().GetMobDropByName(kind.name)->dropChanceItems);
    // An item that cannot stack to two drops singly.
    const int quantity = loot.stackLimit < kMostLoot ? 1 : GetEngine().GetRandom().Range(1, kMostLoot + 1);
    GetWorld().SpawnDropObject(loot, loot.metaData, quantity, GetPosition(), kMainLayer);
}

void BaseMob::Cry(std::string_view sound) const {
    voice->Play(fmt::format("{}_{}", kind.voice, sound));
}

}  // namespace brindlecot
