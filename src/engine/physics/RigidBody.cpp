#include "engine/physics/RigidBody.h"

#include "engine/Engine.h"
#include "engine/physics/Physics.h"

namespace brindlecot {

void RigidBody::SetFriction(float value) {
    friction = value;
    fixturesOutdated = true;
}

void RigidBody::OnEnable() {
    position = previousPosition = GetObject().GetPosition();
    disturbed = fixturesOutdated = true;
    GetEngine().GetPhysics().Add(*this);
    InvalidateColliders(GetObject());
}

void RigidBody::OnDisable() {
    GetEngine().GetPhysics().Remove(*this);
    GetObject().SetDrawOffset({});
    InvalidateColliders(GetObject());
}

void RigidBody::OnTransformChanged() {
    const Vec2 now = GetObject().GetPosition();
    if (now == position) return;
    position = previousPosition = now;
    disturbed = true;
    GetObject().SetDrawOffset({});
}

void RigidBody::InvalidateColliders(const SceneObject& object) {
    object.ForEachComponent([](Component& component) {
        if (auto* collider = dynamic_cast<Collider*>(&component)) collider->Reshape();
    });
    for (const auto& child : object.GetChildren()) InvalidateColliders(*child);
}

void RigidBody::AdvanceTo(Vec2 next) {
    const Vec2 from = position;
    // `position` is set by the call back into OnTransformChanged, as the object reads its place after the
    // move: below a parent that may differ from `next` by rounding. That call takes the move for a teleport,
    // which the next two lines undo.
    GetObject().SetPosition(next);
    previousPosition = from;
    disturbed = false;
}

void RigidBody::Interpolate(float stepFraction) {
    GetObject().SetDrawOffset((previousPosition - position) * (1 - stepFraction));
}

}  // namespace brindlecot
