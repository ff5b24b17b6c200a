/*
 * Stores the latest request in Move and acts on it in the physics step, where one set of probes
 * around the body feeds the whole sequence. Feel updates the ground and water state first, the
 * edge guard and step search settle direction and lift, and MoveVertically picks flight, leap,
 * ladder, water or plain gravity. Fall measuring, the kill zone check and the animator come after
 * that. peakJumpPos ties the parts together: while set it marks a fall under way and blocks knock
 * back, until a landing or Halt clears it.
 */
#include "player/body/PlayerMovement.h"

#include "core/StoredSettings.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/physics/RigidBody.h"
#include "player/Player.h"
#include "player/body/PlayerVitals.h"
#include "player/character/CharacterAnimations.h"
#include "player/character/SkinManager.h"
#include "save/GameManager.h"
#include "world/WorldManager.h"

namespace brindlecot {
namespace {

// A force acts on a mass of 1 for one step of 0.02 s, so 50 of it make a speed of one cell a second.
constexpr float m_JumpForce = 520;
constexpr float stairJumpForce = 355;
constexpr float climbSpeed = 170;
constexpr float swimSpeed = 50;
constexpr float flightSpeed = 250;
constexpr float kKnockBackForce = 2500;
constexpr float kKnockBackLift = 0.2f;

constexpr float kGravityScale = 4;
constexpr float kWaterGravityScale = 2;
constexpr float ladderFallSpeed = 6;
constexpr float m_CrouchSpeed = 0.36f;
constexpr float kEdgeGuardReach = 0.4f;

constexpr float kJumpHunger = 0.02f;
constexpr float kWalkHunger = 0.0001f;

constexpr float kFallingSpeed = 1;
constexpr int kLongestSafeFall = 5;
constexpr float yKillDepth = -10;

float LadderFactor(int tier) {
    // Tier 1 gives 1.4 and tier 5 gives 3, so a better ladder is faster both up and down.
    return static_cast<float>(tier) / 2.5f + 1;
}

}  // namespace

void PlayerMovement::OnCreate() {
    autoJump = StoredSettings::kAutoJump.ReadOrSwitchOn();
    // The horizontal speed is set anew at each step, so with friction a body pushed against a wall
    // could cling to it instead of falling.
    m_Rigidbody2D.SetFriction(0);
    m_Rigidbody2D.SetGravityScale(kGravityScale);

    Animator& animator = player.GetAnimator();
    animator.OnEvent(CharacterAnimations::kWalkingStep,
                     [this] { PlayFootstep(&Footsteps::PlayerWalkingSound); });
    animator.OnEvent(CharacterAnimations::kSneakingStep,
                     [this] { PlayFootstep(&Footsteps::PlayerSneakingSound); });
    Request(Call::PhysicsStep);
}

void PlayerMovement::Move(float move, bool crouch, bool jump) {
    // Letting go of crouch under a low ceiling keeps the crouch until there is room to stand.
    doCrouch = crouch || (doCrouch && !PlayerProbes(player.GetPosition()).HasRoomToStand());
    doJump = jump;
    jumpUnseen |= jump;
    moveDirection = doCrouch && !flightEnabled ? move * m_CrouchSpeed : move;
}

void PlayerMovement::KnockBack(Vec2 source) {
    // Equal positions have no direction to normalise. Damage without an outside cause passes the
    // player's own position and so hurts without a push.
    if (peakJumpPos || source == player.GetPosition()) return;
    const Vec2 away = Normalised(player.GetPosition() - source);
    m_Rigidbody2D.AddForce(Vec2{away.x, kKnockBackLift} * kKnockBackForce);
}

void PlayerMovement::Halt() {
    m_Rigidbody2D.SetVelocity({});
    peakJumpPos.reset();
}

Vec2 PlayerMovement::GetVelocity() const {
    return m_Rigidbody2D.GetVelocity();
}

void PlayerMovement::OnPhysicsStep() {
    const PlayerProbes probes(player.GetPosition());
    const Footing footing = probes.FindFooting();
    // Must be read before Feel overwrites inWater, which still holds the previous step's answer
    // here.
    const bool surfacing = inWater && !footing.inWater;
    // The exchange comes first so that the flag is cleared even while doJump is still held.
    const bool jump = std::exchange(jumpUnseen, false) || doJump;
    Feel(footing);
    // An open skin window stops movement and fall measuring, but Feel has already run, so water
    // and lava still take effect.
    if (SkinManager::instance->IsSkinChangeWindowActive()) return;

    const float direction = GuardEdges(probes);
    const SceneObject* step = direction != 0 ? probes.FindStep(std::copysign(1.0f, direction)) : nullptr;
    const float lift = ChooseLift(step, jump);
    MoveVertically(footing, lift > 0 && probes.HasRoomToJump() ? lift : 0, surfacing && step, jump);
    if (direction != 0) player.GetVitals().UseHunger(kWalkHunger);
    // Comes after MoveVertically because Drift zeroes both axes; the vertical speed it left is
    // kept.
    m_Rigidbody2D.SetVelocity({direction * m_MaxSpeed, GetVelocity().y});

    MeasureFall(footing);
    CheckKillZone();
    Animate(footing);
}

void PlayerMovement::PlayFootstep(void (Footsteps::*sound)()) {
    if (!flightEnabled && !player.IsDead()) (footsteps.*sound)();
}

void PlayerMovement::Feel(const Footing& footing) {
    m_Grounded = footing.ground != nullptr;
    inWater = footing.inWater;
    if (footing.ground) footsteps.AssignCorrectFootAudio(footing.ground->GetTag());
    // Touching a liquid or ladder restarts the measurement from that block. A fall from 20 through
    // water at 8 onto ground at 6 counts as 2, not 14.
    if (footing.fallBreaker && peakJumpPos) peakJumpPos = footing.fallBreaker->GetPosition().y;
    // Water wins when both liquids are touched, so the fire goes out.
    if (footing.inWater) {
        player.GetVitals().CancelBurnDamage();
    } else if (footing.inLava) {
        player.GetVitals().StartBurning();
    }
}

float PlayerMovement::GuardEdges(const PlayerProbes& probes) const {
    // Uses m_Grounded as Feel has just set it; in the air the guard does nothing.
    const bool sneaking = m_Grounded && doCrouch && moveDirection != 0;
    return sneaking && probes.IsPlayerAtEdge({std::copysign(kEdgeGuardReach, moveDirection), 0})
               ? 0
               : moveDirection;
}

// A jump that the player asks for is always a full one, whatever is underfoot.
float PlayerMovement::ChooseLift(const SceneObject* step, bool jump) const {
    if (jump) return m_JumpForce;
    if (!step) return 0;
    if (PlayerProbes::IsStair(*step)) return stairJumpForce;
    return autoJump ? m_JumpForce : 0;
}

// A swim stroke is too weak to carry the body over a bank, so it leaps as its feet leave the water there.
void PlayerMovement::MoveVertically(const Footing& footing, float lift, bool climbingOut, bool jumpAsked) {
    const bool rising = lift > 0;
    if (flightEnabled) {
        // Drift starts from rest at each step, so flight speed does not build up: 250 rises at 5
        // cells a second and crouching sinks at 10.
        Drift(0, rising ? flightSpeed : doCrouch ? -2 * flightSpeed : 0);
    } else if (rising && (m_Grounded || climbingOut)) {
        Leap(lift, jumpAsked);
    } else if (footing.onLadder > 0) {
        const float factor = LadderFactor(footing.onLadder);
        // Crouching without rising removes gravity and holds the body still on the ladder. On tier
        // 1 the climbing force is 170 * 1.4 = 238.
        Drift(doCrouch && !rising ? 0 : ladderFallSpeed * factor, rising ? climbSpeed * factor : 0);
    } else if (footing.inWater) {
        Drift(doCrouch ? 0 : kWaterGravityScale, rising && !doCrouch ? swimSpeed : 0);
    } else {
        // Restores normal gravity after flight, ladder or water, and keeps the speed so that a
        // fall can accelerate.
        m_Rigidbody2D.SetGravityScale(kGravityScale);
    }
}

// From rest, so that a leap off a ledge passed on the way up is no higher than any other. Hopping up a step
// is silent; a jump is heard, also one whose tap was too short for any physics step to see it held.
void PlayerMovement::Leap(float force, bool jumpAsked) {
    Drift(kGravityScale, force);
    player.GetVitals().UseHunger(kJumpHunger);
    if (jumpAsked) GetEngine().GetAudio().PlayOneShot("jump");
}

void PlayerMovement::Drift(float gravityScale, float force) {
    m_Rigidbody2D.SetVelocity({});
    m_Rigidbody2D.SetGravityScale(gravityScale);
    m_Rigidbody2D.AddForce({0, force});
}

void PlayerMovement::MeasureFall(const Footing& footing) {
    if (const SceneObject* floor = footing.ground ? footing.ground : footing.stair) {
        if (peakJumpPos) Land(floor->GetPosition().y);
    } else if (!peakJumpPos && GetVelocity().y < -kFallingSpeed && !player.IsDead()) {
        peakJumpPos = player.GetPosition().y;
    }
}

void PlayerMovement::Land(float groundHeight) {
    // The cast drops the fraction: 5.9 becomes 5 and is harmless, while 6.4 becomes 6 and costs 3
    // health.
    const int drop = static_cast<int>(*peakJumpPos - groundHeight);
    const int damage = drop / 2;
    if (drop > kLongestSafeFall) player.TakeDamage(static_cast<float>(damage), player.GetPosition());
    PlayFootstep(&Footsteps::PlayerWalkingSound);
    peakJumpPos.reset();
}

void PlayerMovement::CheckKillZone() {
    if (player.GetPosition().y > yKillDepth + static_cast<float>(GetWorld().links.lighting->GetBottomRow()))
        return;
    if (GameManager::instance->IsCreative()) {
        player.Teleport(player.GetSpawnPosition());
    } else if (player.IsDead()) {
        // MoveVertically may have turned gravity back on in this step, so a dead body is stopped
        // again here to keep it from falling on.
        Drift(0, 0);
    } else {
        player.GetVitals().StartKillZoneDamage();
    }
}

void PlayerMovement::Animate(const Footing& footing) const {
    using namespace CharacterAnimations;
    Animator& animator = player.GetAnimator();
    // A stair just below counts as ground, so walking down a flight of stairs does not show as
    // falling.
    animator.SetBool(kGround, m_Grounded || footing.stair || flightEnabled);
    animator.SetBool(kCrouch, doCrouch);
    animator.SetBool(kLadder, footing.onLadder > 0);
    animator.SetBool(kWater, footing.inWater);
    animator.SetFloat(kSpeed, std::abs(GetVelocity().x) / m_MaxSpeed);
    animator.SetFloat(kVerticalSpeed, GetVelocity().y);
}

}  // namespace brindlecot
