#include "environment/creatures/MobBody.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace brindlecot {

namespace {

constexpr float kMass = 2;
constexpr float kGravityScale = 4;
constexpr Vec2 kSize{0.6f, 1.9f};
constexpr Vec2 kCentre{0, -0.05f};

// Points on the body while it faces right.
constexpr Vec2 kGroundCheck{0, -1};
constexpr Vec2 kFallCheck{0.7f, -0.9f};
constexpr Vec2 kShin{0.3f, -0.8f};
constexpr Vec2 kEyes{0, 0.6f};

// The ground is felt under most of the body rather than at one point, so that it still stands with only its
// heels on a block; a little narrower than the body, so that a wall it leans on is not taken for ground.
constexpr Vec2 kSoles{0.5f, 0.06f};

constexpr float kDeepestDrop = 4;
constexpr float kStepReach = 1;
constexpr float kKnockBack = 5000;
constexpr float kKnockBackLift = 0.05f;

}  // namespace

void MobBody::OnCreate() {
    rigidBody = &GetObject().AddComponent<RigidBody>();
    rigidBody->SetMass(kMass);
    rigidBody->SetGravityScale(kGravityScale);
    rigidBody->SetFriction(0);
    GetObject().AddComponent<Collider>(Shape::Box(kSize), Collider::Kind::Solid, kCentre);
    Request(Call::PhysicsStep);
}

void MobBody::Move(float move, bool jump) {
    doJump = jump;
    moveDirection = move;
    if (move != 0) GetObject().SetScale({move > 0 ? 1.0f : -1.0f, 1});
    animator.SetFloat("Speed", std::abs(move));
}

void MobBody::WatchStep() {
    if (!m_Grounded || moveDirection == 0) return;
    const Vec2 ahead{moveDirection, 0};
    if (!Feels(GetObject().ToWorld(kFallCheck), {0, -1}, kDeepestDrop)) {
        Move(0, false);
    } else if (Feels(GetObject().ToWorld(kShin), ahead, kStepReach) &&
               !Feels(GetEyes(), ahead, kShin.x + kStepReach)) {
        Move(moveDirection, true);
    }
}

void MobBody::KnockBackFrom(Vec2 source) {
    if (m_Grounded)
        rigidBody->AddForce(Vec2{Normalised(GetObject().GetPosition() - source).x, kKnockBackLift} *
                            kKnockBack);
}

Vec2 MobBody::GetEyes() const {
    return GetObject().ToWorld(kEyes);
}

bool MobBody::Feels(Vec2 origin, Vec2 direction, float length) {
    return GetEngine()
        .GetPhysics()
        .Raycast(origin, direction, length, QueryFilter::Solids(kTerrain))
        .has_value();
}

void MobBody::OnPhysicsStep() {
    const Convex soles = Convex::Box(GetObject().ToWorld(kGroundCheck), kSoles);
    m_Grounded = GetEngine().GetPhysics().Overlap(soles, QueryFilter::Solids(kTerrain)) != nullptr;
    if (m_Grounded && std::exchange(doJump, false)) {
        m_Grounded = false;
        rigidBody->AddForce({0, kind.m_JumpForce});
    }
    rigidBody->SetVelocity({moveDirection * kind.m_MaxSpeed, rigidBody->GetVelocity().y});
    animator.SetBool("Ground", m_Grounded);
}

}  // namespace brindlecot
