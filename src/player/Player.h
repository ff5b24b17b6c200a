#pragma once

#include "core/Signal.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Singleton.h"
#include "save/SaveParticipants.h"
#include "world/WorldLinks.h"

namespace brindlecot {

class Animator;
class CharacterRig;
class PlayerMovement;
class PlayerVitals;
struct ItemBase;

/// The player's body. It puts its movement, vitals and figure on its object, restores its place, health and
/// hunger on "LevelLoaded", writes them into every save, and dies and respawns. It knows nothing of the
/// controls: they call `Move` once a frame while it lives.
class Player final : public Component, public Singleton<Player>, public IPlayerBody, public ISaveContributor {
public:
    /// Where the player respawns without a bed.
    static constexpr Vec2 originalSpawnPoint{0.5f, 13};

    Player() : Singleton(this) {}

    /// `move` is -1 to 1. The request holds until the next one.
    void Move(float move, bool crouch, bool jump);

    void Flip();
    /// Turns round when `dx` points behind the body; 0 leaves it as it is.
    void FaceTowards(float dx);
    bool IsFacingRight() const override { return GetObject().GetScale().x > 0; }
    Vec2 GetPosition() const override { return GetObject().GetPosition(); }

    /// Puts the body there, at rest and with no fall behind it.
    void Teleport(Vec2 position);

    /// Strikes every creature within reach; false when there is none. The caller wears the tool.
    bool Attack(const ItemBase& itemInHand);

    void TakeDamage(float damageAmount, Vec2 damageCauserPos) override;
    bool IsDead() const override { return isDead; }

    /// A death on loading a world saved during one is the same death, and is not counted again.
    enum class Death { New, Restored };

    /// Closes the inventory, raises "PlayerDead" and saves.
    void KillPlayer(Death death = Death::New);

    /// The death screen's button: respawns on the ground below the spawn point, since a long fall would
    /// outlast the grace that follows a respawn.
    void RespawnDelay() { RespawnPlayer(GroundBelow(spawnPosition)); }

    /// Brings a dead player back for the price of the whole inventory or of one stack, and saves.
    void RespawnPlayer(Vec2 respawnLocation);
    Vec2 GetSpawnPosition() const { return spawnPosition; }

    /// Flight and the automatic hop are switched here.
    PlayerMovement& GetMovement() const { return *movement; }
    /// Health and hunger.
    PlayerVitals& GetVitals() const { return *vitals; }
    /// The figure, with the item in its hand.
    CharacterRig& GetRig() const { return *rig; }
    /// Plays the states of CharacterAnimations.h.
    Animator& GetAnimator() const { return *m_Anim; }

    Signal<Player&> OnPlayerRespawn;

private:
    void OnCreate() override;
    void AddParts();
    void ListenToWorld();
    void LoadStats();
    /// Where a body let go at the point comes to rest on the main layer, or the point itself when nothing
    /// lies below it.
    static Vec2 GroundBelow(Vec2 point);
    void ContributeTo(SavedList& save) override;
    void OnInventoryLoaded();
    static void PayForRespawn();

    PlayerMovement* movement = nullptr;
    PlayerVitals* vitals = nullptr;
    CharacterRig* rig = nullptr;
    Animator* m_Anim = nullptr;
    Vec2 spawnPosition = originalSpawnPoint;
    bool isDead = false;
    bool restored = false;
};

}  // namespace brindlecot
