#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "player/body/Footsteps.h"
#include "player/body/PlayerProbes.h"

namespace brindlecot {

class Player;
class RigidBody;

/// Turns the latest movement request into forces at each physics step: walking, hopping, jumping, climbing,
/// swimming and flight. It also measures falls and watches for the kill zone.
class PlayerMovement final : public Component {
public:
    static constexpr float m_MaxSpeed = 5;

    PlayerMovement(Player& player, RigidBody& body, AudioSource& footStepsAS)
        : player(player), m_Rigidbody2D(body), footsteps(footStepsAS) {}

    void Move(float move, bool crouch, bool jump);

    /// Pushes the body away from the source, unless it is falling or the source is its own position.
    void KnockBack(Vec2 source);

    /// Takes away the body's speed and forgets the fall under way.
    void Halt();

    Vec2 GetVelocity() const;
    bool IsGrounded() const { return m_Grounded; }
    bool IsCrouching() const { return doCrouch; }

    /// Creative flight.
    bool flightEnabled = false;
    /// Whether walking into a single block hops onto it; starts as the stored setting.
    bool autoJump = true;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    void PlayFootstep(void (Footsteps::*sound)());
    void Feel(const Footing& footing);
    float GuardEdges(const PlayerProbes& probes) const;
    float ChooseLift(const SceneObject* step, bool jump) const;
    void MoveVertically(const Footing& footing, float lift, bool climbingOut, bool jumpAsked);
    void Leap(float force, bool jumpAsked);
    void Drift(float gravityScale, float force);
    void MeasureFall(const Footing& footing);
    void Land(float groundHeight);
    void CheckKillZone();
    void Animate(const Footing& footing) const;

    Player& player;
    RigidBody& m_Rigidbody2D;
    Footsteps footsteps;

    float moveDirection = 0;
    bool doCrouch = false;
    bool doJump = false;
    /// A frame can pass without a step, so a request to jump waits until a step has seen it.
    bool jumpUnseen = false;
    bool m_Grounded = false;
    bool inWater = false;
    /// The height from which the fall under way is measured.
    std::optional<float> peakJumpPos;
};

}  // namespace brindlecot
