#pragma once

#include "core/Signal.h"
#include "engine/math/Vec2.h"

namespace brindlecot {

class Player;

struct TakenDamageEventArgs {
    float healthRemaining = 0;
    /// 0 for healing and for a load.
    float damageTaken = 0;
};

/// Health and hunger, and the timers that hurt and heal. Starving, burning and the kill zone each run on
/// their own, so the end of one never stops another. In a creative world nothing hurts and nothing tires.
class PlayerVitals final : public Component {
public:
    static constexpr float maxPlayerHealth = 10;
    static constexpr float maxPlayerHunger = 10;

    explicit PlayerVitals(Player& player) : player(player) {}

    /// Below 0 after a hit larger than what was left.
    float GetHealth() const { return currentPlayerHealth; }
    float GetHunger() const { return currentPlayerHunger; }

    /// A source away from the body also knocks it back.
    void TakeDamage(float damageAmount, Vec2 damageCauserPos);

    /// True when there was nothing to heal, or when the heal would have gone past full health. A heal that
    /// lands exactly on full health answers false.
    bool HealPlayer(float healAmount);

    void UseHunger(float energyUsed);
    bool CanEat() const;
    void AddHunger(float foodAmount);

    /// Burns for five seconds, unless already burning.
    void StartBurning();
    void CancelBurnDamage();
    bool IsBurning() const;

    /// Hurts until the player dies.
    void StartKillZoneDamage();

    /// Saved values; two zeroes are those of a new world.
    void Restore(float health, float hunger);

    /// Stops everything that hurts or heals.
    void OnDeath();

    /// Full health, at least half hunger, and a second in which nothing hurts.
    void Revive();

    /// Also raised on healing and on a load.
    Signal<TakenDamageEventArgs> OnTakenDamage;
    bool vibrate = true;

private:
    void OnCreate() override;
    void CheckHunger();
    void KeepTimer(std::string_view name, bool wanted, double period, void (PlayerVitals::*tick)());
    void TickDamage();
    void TickStarving();
    void TickHealing();
    void SetHealth(float health);

    Player& player;
    float currentPlayerHealth = maxPlayerHealth;
    float currentPlayerHunger = maxPlayerHunger;
    /// Starving stopped short of killing, and stays stopped until health has risen again.
    bool almostDead = false;
};

}  // namespace brindlecot
