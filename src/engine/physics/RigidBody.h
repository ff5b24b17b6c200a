#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

class b2Body;

namespace brindlecot {

/// Lets gravity, forces and solid colliders move its object, which stays upright and is drawn between its
/// last two steps. Setting the object's position teleports the body and keeps its velocity.
class RigidBody final : public Component {
public:
    Vec2 GetVelocity() const { return velocity; }
    void SetVelocity(Vec2 value) { Change(velocity, value); }

    /// Acts for the length of the next step.
    void AddForce(Vec2 push) { Change(force, force + push); }

    void SetGravityScale(float value) { Change(gravityScale, value); }

    /// 1 at first; must be above 0.
    void SetMass(float value) { Change(mass, value); }

    /// 0 slides freely along floors and walls.
    void SetFriction(float value);

    /// A body that has lain still for a moment costs no solving until something disturbs it.
    bool IsAsleep() const { return asleep && !disturbed; }

private:
    friend class Physics;
    friend class Solver;

    static constexpr float kDefaultFriction = 0.4f;

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;

    template <class T>
    void Change(T& field, T value) {
        if (std::exchange(field, value) != value) disturbed = true;
    }

    /// Has the colliders on `object` and below it look for their body again.
    static void InvalidateColliders(const SceneObject& object);
    void AdvanceTo(Vec2 next);
    void Interpolate(float stepFraction);

    std::vector<Collider*> colliders;
    b2Body* solverBody = nullptr;
    Vec2 position;
    Vec2 previousPosition;
    Vec2 velocity;
    Vec2 force;
    float gravityScale = 1;
    float mass = 1;
    float friction = kDefaultFriction;
    bool asleep = false;
    bool disturbed = true;
    bool fixturesOutdated = true;
};

}  // namespace brindlecot
