#pragma once

#include "environment/creatures/MobTemplate.h"
#include "world/Cleaner.h"

namespace brindlecot {

class AudioSource;
class MobBody;
class ParticleSystem;

/// A hostile creature. It chases the player it can see, and for a while after losing sight; strikes on
/// contact; and burns in the sun. Its body is on the creature layer, and a child carries its reach, a trigger
/// on the creature interaction layer. Creatures are not saved.
class BaseMob final : public Component, public ICleanable {
public:
    /// Builds the whole creature on its object.
    explicit BaseMob(const MobTemplate& kind) : kind(kind) {}

    /// Every call hurts; there is no cool-down.
    void TakeDamage(float damage, Vec2 damageCauserPos, bool playerDamage);

    /// Dies without loot.
    void CleanUp() override;

    bool IsDead() const { return isDead; }
    bool IsChasing() const { return playerDetected; }
    float GetHealth() const { return currentMobHealth; }
    Vec2 GetPosition() const { return GetObject().GetPosition(); }

    void OnContactStay(Collider& own, Collider& other) override;

private:
    void OnCreate() override;

    void AiUpdate();
    void LookForPlayer();
    bool SeesPlayer(Vec2 from, float range) const;
    void LosingPlayerLocation();

    void FeelTheSun();
    void LookForShade();

    void Attack();
    void DropLoot() const;
    void Cry(std::string_view sound) const;

    const MobTemplate& kind;
    Animator* mobAnimator = nullptr;
    MobBody* body = nullptr;
    AudioSource* voice = nullptr;
    ParticleSystem* flames = nullptr;
    float currentMobHealth = kind.maxMobHealth;
    bool playerDetected = false;
    bool isDead = false;
};

}  // namespace brindlecot
