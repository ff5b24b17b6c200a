/*
 * Keeps health and hunger and expresses ongoing harm and healing as named timers, whose presence
 * is itself the state. CheckHunger compares both values with the thresholds and starts or stops
 * the starving and healing timers, so code that changes a value calls it afterwards where those
 * timers may need to change. Timer damage goes through TakeDamage like any other hit and so obeys
 * the same exemptions. OnDeath clears the harmful and healing timers, and Revive opens a short
 * period of grace.
 */
#include "player/body/PlayerVitals.h"

#include "core/StoredSettings.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/input/Device.h"
#include "player/Player.h"
#include "player/body/PlayerMovement.h"
#include "player/character/CharacterAnimations.h"
#include "save/GameManager.h"

namespace brindlecot {
namespace {

constexpr std::string_view kBurnTimer = "TickBurnDamage";
constexpr std::string_view kBurnEndTimer = "CancelBurnDamage";
constexpr std::string_view kKillZoneTimer = "TickDamage";
constexpr std::string_view kStarvingTimer = "TickHungerDamage";
constexpr std::string_view kHealingTimer = "TickHealing";
constexpr std::string_view kJustDiedTimer = "ClearJustDied";

constexpr double kBurnPeriod = 0.75;
constexpr double kBurnLength = 5;
constexpr double kKillZonePeriod = 0.5;
constexpr double kRespawnGrace = 1;
constexpr float kTickDamage = 1;

constexpr float hungerDamageThreshold = 0;
constexpr double hungerDamageTickRate = 4;
constexpr float hungerHealingThreshold = 7;
constexpr double hungerHealingTickRate = 2;
constexpr float hungerHealingAmount = 0.5f;
constexpr float hungerUsePerHealTick = 0.1f;

/// Starving goes no further than this.
constexpr float kStarvedHealth = 1;
constexpr float kLeastAppetite = 0.5f;

}  // namespace

void PlayerVitals::OnCreate() {
    vibrate = StoredSettings::kVibrationOn.ReadOrSwitchOn();
}

void PlayerVitals::TakeDamage(float damageAmount, Vec2 damageCauserPos) {
    if (player.IsDead() || HasTimer(kJustDiedTimer) || GameManager::instance->IsCreative()) return;
    player.GetMovement().KnockBack(damageCauserPos);
    currentPlayerHealth -= damageAmount;
    // Lost health can make healing due, so the timers are reviewed here.
    CheckHunger();

    player.GetAnimator().Play(CharacterAnimations::kHurt, 0);
    GetEngine().GetAudio().PlayOneShot("player_hurt");
    if (vibrate) Vibrate();
    OnTakenDamage.Raise({currentPlayerHealth, damageAmount});
    // Death comes last, after listeners have been told of the final hit.
    if (currentPlayerHealth <= 0) player.KillPlayer();
}

bool PlayerVitals::HealPlayer(float healAmount) {
    if (currentPlayerHealth >= maxPlayerHealth || player.IsDead()) return true;
    const float healed = currentPlayerHealth + healAmount;
    SetHealth(std::min(healed, maxPlayerHealth));
    // Compares the sum before clamping: 9.8 + 0.5 answers true, while 9.5 + 0.5 is exactly 10 and
    // answers false.
    return healed > maxPlayerHealth;
}

void PlayerVitals::UseHunger(float energyUsed) {
    if (GameManager::instance->IsCreative()) return;
    currentPlayerHunger = std::max(currentPlayerHunger - energyUsed, 0.0f);
    CheckHunger();
}

bool PlayerVitals::CanEat() const {
    return currentPlayerHunger < maxPlayerHunger - kLeastAppetite;
}

void PlayerVitals::AddHunger(float foodAmount) {
    currentPlayerHunger = std::min(currentPlayerHunger + foodAmount, maxPlayerHunger);
    CheckHunger();
}

void PlayerVitals::StartBurning() {
    // Staying in lava calls this at each physics step; a running burn is neither restarted nor
    // extended.
    if (IsBurning() || player.IsDead()) return;
    StartRepeatingTimer(kBurnTimer, 0, kBurnPeriod, [this] { TickDamage(); });
    // With ticks at 0, 0.75 and so on up to 4.5, a full burn hurts seven times before this timer
    // ends it.
    StartTimer(kBurnEndTimer, kBurnLength, [this] { CancelBurnDamage(); });
}

void PlayerVitals::CancelBurnDamage() {
    CancelTimer(kBurnTimer);
    CancelTimer(kBurnEndTimer);
}

bool PlayerVitals::IsBurning() const {
    return HasTimer(kBurnTimer);
}

void PlayerVitals::StartKillZoneDamage() {
    if (!HasTimer(kKillZoneTimer))
        StartRepeatingTimer(kKillZoneTimer, 0, kKillZonePeriod, [this] { TickDamage(); });
}

void PlayerVitals::Restore(float health, float hunger) {
    const bool isNew = health == 0 && hunger == 0;
    // Hunger is set before SetHealth raises the signal, so a listener already sees the restored
    // value.
    currentPlayerHunger = isNew ? maxPlayerHunger : std::max(hunger, 0.0f);
    SetHealth(isNew ? maxPlayerHealth : health);
    CheckHunger();
}

void PlayerVitals::OnDeath() {
    CancelBurnDamage();
    for (const std::string_view timer : {kKillZoneTimer, kStarvingTimer, kHealingTimer}) CancelTimer(timer);
}

void PlayerVitals::Revive() {
    // A hunger of 3 becomes 5, while 8 stays 8.
    currentPlayerHunger = std::max(currentPlayerHunger, maxPlayerHunger / 2);
    SetHealth(maxPlayerHealth);
    // The callback is empty because TakeDamage only asks whether this timer exists.
    StartTimer(kJustDiedTimer, kRespawnGrace, [] {});
}

void PlayerVitals::CheckHunger() {
    // Keeps a late change of hunger from restarting the timers that OnDeath stopped.
    if (player.IsDead()) return;
    const bool starving = currentPlayerHunger <= hungerDamageThreshold && !almostDead;
    const bool healing =
        currentPlayerHunger >= hungerHealingThreshold && currentPlayerHealth < maxPlayerHealth;
    KeepTimer(kStarvingTimer, starving, hungerDamageTickRate, &PlayerVitals::TickStarving);
    KeepTimer(kHealingTimer, healing, hungerHealingTickRate, &PlayerVitals::TickHealing);
}

void PlayerVitals::KeepTimer(std::string_view name, bool wanted, double period,
                             void (PlayerVitals::*tick)()) {
    if (!wanted) {
        CancelTimer(name);
    } else if (!HasTimer(name)) {
        // The first tick waits a whole period. A timer already running is left alone, since
        // walking calls this at each step and restarting it would postpone the tick forever.
        StartRepeatingTimer(name, period, period, [this, tick] { (this->*tick)(); });
    }
}

void PlayerVitals::TickDamage() {
    TakeDamage(kTickDamage, player.GetPosition());
}

void PlayerVitals::TickStarving() {
    // Starving from 2 health, one tick leaves 1; the next sets the flag instead of hurting, and
    // CheckHunger then stops the timer.
    almostDead = currentPlayerHealth <= kStarvedHealth;
    if (!almostDead) TickDamage();
    CheckHunger();
}

// The hunger is spent before the heal, so a heal that lands exactly on full health leaves the timer for one
// more tick, which spends hunger again and only then finds nothing to heal.
void PlayerVitals::TickHealing() {
    UseHunger(hungerUsePerHealTick);
    HealPlayer(hungerHealingAmount);
}

void PlayerVitals::SetHealth(float health) {
    currentPlayerHealth = health;
    // Only clears the flag; starving resumes at the next CheckHunger if hunger is still 0.
    if (health > kStarvedHealth) almostDead = false;
    OnTakenDamage.Raise({health, 0});
}

}  // namespace brindlecot
