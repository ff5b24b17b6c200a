#pragma once

#include <map>
#include <memory>
#include <span>

#include "engine/physics/Collider.h"
#include "engine/physics/ContactRules.h"

class b2Body;

namespace brindlecot {

/// Moves the bodies with Box2D. A collider that stands still is copied into Box2D's world only while a body
/// is near it, so a step costs the same in a world of any size.
class Solver {
public:
    Solver(const ContactMatrix& matrix, const ColliderIndex& still);
    ~Solver();

    void Add(RigidBody& body);
    void Remove(RigidBody& body);

    /// Drops the copy of a collider that changed or is gone, and wakes what lay on it.
    void Forget(const Collider& collider);

    void Step(std::span<RigidBody* const> bodies);

private:
    struct Obstacle {
        b2Body* copy = nullptr;
        bool wanted = true;
    };

    void Prepare(RigidBody& body);
    static void RebuildFixtures(RigidBody& body);
    static void AddFixtures(b2Body& target, const Collider& collider, float friction);
    void CopyObstaclesNear(const RigidBody& body);
    void Copy(const Collider& collider);
    void DropLonelyObstacles();
    static void ReadBack(RigidBody& body);

    const ContactMatrix& matrix;
    const ColliderIndex& still;
    std::unique_ptr<b2World> world;
    ContactRules rules;
    /// By the collider's serial.
    std::map<std::uint32_t, Obstacle> obstacles;
};

}  // namespace brindlecot
