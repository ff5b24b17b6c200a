/*
 * Runs the player's life from loading to death and respawn. OnCreate builds the parts, subscribes
 * to the world's events and joins the save. On level load LoadStats restores vitals and place, and
 * only after that does ContributeTo write anything; once the inventory has loaded, a body restored
 * without health is put back into death. KillPlayer and RespawnPlayer switch isDead, which also
 * blocks Move and turns a repeated call into nothing.
 */
#include "player/Player.h"

#include "core/EventManager.h"
#include "core/Layers.h"
#include "core/ObjectTags.h"
#include "core/Stats.h"
#include "core/StoredSettings.h"
#include "core/definitions/ToolBase.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "environment/creatures/BaseMob.h"
#include "inventory/InventoryScreen.h"
#include "inventory/PlayerInventory.h"
#include "player/body/MeleeReach.h"
#include "player/body/PlayerMovement.h"
#include "player/body/PlayerVitals.h"
#include "player/character/CharacterAnimations.h"
#include "player/character/CharacterRig.h"
#include "player/character/SkinManager.h"
#include "player/display/RespawnGrid.h"
#include "save/GameManager.h"
#include "world/WorldManager.h"

namespace brindlecot {
namespace {

constexpr float kBareHandDamage = 1;
// Charged once a swing: hitting three creatures costs 0.1, not 0.3.
constexpr float kAttackHunger = 0.1f;

/// The gap that the physics keeps between a body and the ground.
constexpr float kRestingGap = 0.015f;

// Falls back to 1 for an item that is no tool or weapon, or that does not convert to ToolBase.
float DamageOf(const ItemBase& item) {
    const ToolBase* tool = item.IsToolOrWeapon() ? item.As<ToolBase>() : nullptr;
    return tool ? tool->damage : kBareHandDamage;
}

}  // namespace

void Player::OnCreate() {
    GetObject().SetLayer(kPlayerLayer);
    GetObject().SetTag(Tags::kPlayer);
    AddParts();
    ListenToWorld();
    GameManager::instance->AddContributor(*this);
}

void Player::AddParts() {
    SceneObject& owner = GetObject();
    owner.AddComponent<Collider>(Shape::Box(PlayerProbes::kBodySize), Collider::Kind::Solid,
                                 PlayerProbes::kBodyOffset);
    // The rig takes the animator by reference, so the animator has to come first.
    m_Anim = &owner.AddComponent<Animator>();
    rig = &owner.AddComponent<CharacterRig>(*m_Anim);
    CharacterAnimations::AddTo(*m_Anim);
    vitals = &owner.AddComponent<PlayerVitals>(*this);

    auto& body = owner.AddComponent<RigidBody>();
    movement = &owner.AddComponent<PlayerMovement>(*this, body, owner.AddComponent<AudioSource>());
}

void Player::ListenToWorld() {
    EventManager::StartListeningWithParam(
        Events::kSetPlayerSpawn, *this, [this](Cell cell, int /*layer*/) { spawnPosition = cell.Centre(); });
    EventManager::StartListening(Events::kResetPlayerSpawn, *this,
                                 [this] { spawnPosition = originalSpawnPoint; });
    EventManager::StartListening(Events::kLevelLoaded, *this, [this] { LoadStats(); });
    EventManager::StartListening(Events::kInventoryLoaded, *this, [this] { OnInventoryLoaded(); });
}

void Player::Move(float move, bool crouch, bool jump) {
    if (isDead) return;
    FaceTowards(move);
    movement->Move(move, crouch, jump);
}

void Player::FaceTowards(float dx) {
    // Facing right with dx = -0.5, the two sides differ and the body turns; with dx = 0.5 they
    // agree and it stays.
    if (dx != 0 && (dx > 0) != IsFacingRight()) Flip();
}

void Player::Flip() {
    // The sign of the x scale is the facing itself, read back by IsFacingRight, so whatever else
    // sets the scale must keep that sign.
    GetObject().SetScale(GetObject().GetScale() * Vec2{-1, 1});
}

void Player::Teleport(Vec2 position) {
    GetObject().SetPosition(position);
    movement->Halt();
}

bool Player::Attack(const ItemBase& itemInHand) {
    const std::vector<BaseMob*> enemies = EnemiesWithinRange(GetPosition());
    if (enemies.empty()) return false;

    m_Anim->Play(CharacterAnimations::kAttack);
    vitals->UseHunger(kAttackHunger);
    for (BaseMob* enemy : enemies) {
        enemy->TakeDamage(DamageOf(itemInHand), GetPosition(), true);
        GetEngine().GetAudio().PlayOneShot("hit");
    }
    return true;
}

void Player::TakeDamage(float damageAmount, Vec2 damageCauserPos) {
    vitals->TakeDamage(damageAmount, damageCauserPos);
}

void Player::LoadStats() {
    const PlayerSave& saved = ActiveSave().playerSave;
    vitals->Restore(saved.health, saved.hunger);
    if (ActiveSave().WasSaved()) {
        Teleport(saved.playerPosition.ToVec2());
    } else {
        // Dropping from the spawn point would hurt.
        Teleport(GroundBelow({0, originalSpawnPoint.y}));
    }
    restored = true;
}

Vec2 Player::GroundBelow(Vec2 point) {
    const ILighting* lighting = GetWorld().links.lighting.Get();
    // From y 13 with the bottom row at 0, the sweep is 14 long; from y -1 or lower it is 0 or
    // less, and no cast is made.
    const float depth = point.y - static_cast<float>(lighting ? lighting->GetBottomRow() : 0) + 1;
    const Convex box = Convex::Box(point + PlayerProbes::kBodyOffset, PlayerProbes::kBodySize);
    Hit ground;
    const bool found =
        depth > 0 && !GetEngine()
                          .GetPhysics()
                          .Cast(box, {0, -1}, depth, QueryFilter::Solids(MaskOf(kMainLayer)), {&ground, 1})
                          .empty();
    // A hit 5 below y 13 gives 13 - 4.985 = 8.015, which leaves the body the resting gap above the
    // ground.
    return point - Vec2{0, found ? ground.distance - kRestingGap : 0};
}

void Player::ContributeTo(SavedList& save) {
    // Until LoadStats has run, position and vitals are only starting values and would overwrite
    // the saved ones.
    if (!restored) return;
    save.playerSave.playerPosition = GetPosition();
    save.playerSave.health = vitals->GetHealth();
    save.playerSave.hunger = vitals->GetHunger();

    // Two zeroes would be read as a new player, alive and fed.
    if (save.playerSave.health == 0 && save.playerSave.hunger == 0) save.playerSave.health = -1;
}

void Player::OnInventoryLoaded() {
    // KillPlayer looks at the inventory screen and raises a save, so this check waits for the
    // inventory instead of sitting in LoadStats.
    if (vitals->GetHealth() <= 0) KillPlayer(Death::Restored);
}

void Player::KillPlayer(Death death) {
    if (std::exchange(isDead, true)) return;
    SkinManager::instance->CloseSkinChangeWindow();
    if (InventoryScreen::instance->IsOpen()) InventoryScreen::instance->Close();
    // Called on the movement itself, as Player::Move already returns early for the dead. A request
    // holds until the next one, so without this the body would keep its last.
    movement->Move(0, false, false);
    vitals->OnDeath();
    m_Anim->Play(CharacterAnimations::kDie);
    GetEngine().GetAudio().PlayOneShot("player_death");

    EventManager::TriggerEvent(Events::kPlayerDead);
    if (death == Death::New) Track(Stats::kDeaths);
    EventManager::TriggerEvent(Events::kSaveGame);
}

void Player::RespawnPlayer(Vec2 respawnLocation) {
    if (!std::exchange(isDead, false)) return;
    vitals->Revive();
    m_Anim->Play(CharacterAnimations::kRise);
    Teleport(respawnLocation);
    PayForRespawn();

    EventManager::TriggerEvent(Events::kPlayerRespawned);
    OnPlayerRespawn.Raise(*this);
    // Comes last, so that the save holds the revived vitals, the new place and the inventory after
    // the price.
    GameManager::instance->SaveAll();
}

void Player::PayForRespawn() {
    InventoryScript& bag = GetInventory().GetBag();
    if (StoredSettings::kDropAllItems.IsOn()) {
        bag.ClearInventorys();
    } else if (const auto& price = RespawnGrid::instance->GetItemToRemove()) {
        bag.UseMultipleItems(price->item->itemID, price->amount, price->metaData, true);
    }
    // The stack in hand may be among those just removed.
    GetInventory().RefreshHeldItem();
}

}  // namespace brindlecot
