/*
 * Keeps bodies, colliders, the two indices, the solver and the contact tracker in agreement.
 * Changed colliders queue until CatchUp, which looks up the body of each, places it anew and files
 * it under `moving` if it has a body, or `still` if not. Step catches up on both sides of the
 * solve, so that the solver and the contact pass each start from current indices.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/Solver.h"

namespace brindlecot {
namespace {

/// A change this near a sleeping body may concern it.
constexpr float kDisturbingDistance = 0.05f;

}  // namespace

Physics::Physics() : solver(std::make_unique<Solver>(matrix, still)) {}

Physics::~Physics() = default;

void Physics::Step() {
    CatchUp();
    solver->Step(bodies);
    CatchUp();
    contacts.RunPass();
}

void Physics::Interpolate(float stepFraction) {
    for (RigidBody* body : bodies) body->Interpolate(stepFraction);
}

void Physics::Add(RigidBody& body) {
    bodies.push_back(&body);
    bodyOfObject[&body.GetObject()] = &body;
    solver->Add(body);
}

// Each SetBody call takes one collider off the body's list, which is what ends the loop. The
// colliders stay in their index until their next refresh.
void Physics::Remove(RigidBody& body) {
    while (!body.colliders.empty()) SetBody(*body.colliders.back(), nullptr);
    solver->Remove(body);
    bodyOfObject.erase(&body.GetObject());
    std::erase(bodies, &body);
}

void Physics::Enqueue(Collider& collider) {
    if (collider.placeInQueue != Collider::kNotQueued) return;
    // Zero means no serial yet; once given, it stays when the collider is queued again.
    if (collider.serial == 0) collider.serial = ++lastSerial;
    collider.placeInQueue = static_cast<int>(changed.size());
    changed.push_back(&collider);
}

void Physics::Remove(Collider& collider) {
    const int place = std::exchange(collider.placeInQueue, Collider::kNotQueued);
    // Erasing the slot would shift the places that later colliders remember, so it is only nulled.
    if (place != Collider::kNotQueued) changed[place] = nullptr;
    if (collider.index) collider.index->Erase(collider);
    solver->Forget(collider);
    SetBody(collider, nullptr);
    contacts.Doubt(collider);
}

void Physics::CatchUp() {
    for (Collider* collider : changed) {
        if (collider) Refresh(*collider);
    }
    changed.clear();
}

void Physics::Refresh(Collider& collider) {
    collider.placeInQueue = Collider::kNotQueued;
    // The index needs the bounds and layer that the collider was inserted with, so this comes
    // before Place.
    if (collider.index) collider.index->Erase(collider);
    SetBody(collider, FindBody(collider.GetObject()));
    if (collider.Place()) solver->Forget(collider);

    if (collider.body) {
        moving.Insert(collider);
        contacts.Stir(collider);
    } else {
        still.Insert(collider);
        contacts.Doubt(collider);
        DisturbBodiesNear(collider);
    }
}

void Physics::SetBody(Collider& collider, RigidBody* body) {
    if (collider.body == body) return;
    solver->Forget(collider);
    if (collider.body) std::erase(collider.body->colliders, &collider);
    if (body) body->colliders.push_back(&collider);
    collider.body = body;
    collider.reshaped = true;
}

// Climbs from the object towards the root, so the nearest body wins over one further up.
RigidBody* Physics::FindBody(const SceneObject& object) const {
    if (const auto found = bodyOfObject.find(&object); found != bodyOfObject.end()) return found->second;
    return object.GetParent() ? FindBody(*object.GetParent()) : nullptr;
}

void Physics::DisturbBodiesNear(Collider& collider) {
    const Rect area = collider.bounds.Grown(kDisturbingDistance);
    bool anyNear = false;
    moving.ForEachNear(area, matrix.GetPartners(collider.layer), [&](const Collider& near) {
        anyNear = true;
        if (near.body && !collider.trigger) near.body->disturbed = true;
    });
    // The area reaches further than the contact search, 0.05 against 0.025, so with nothing moving
    // in it that search would find no contact.
    if (anyNear) contacts.Stir(collider);
}

}  // namespace brindlecot
