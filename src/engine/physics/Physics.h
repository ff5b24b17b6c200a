#pragma once

#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/ColliderIndex.h"
#include "engine/physics/ContactMatrix.h"
#include "engine/physics/ContactTracker.h"

namespace brindlecot {

class Solver;

/// The colliders that a query may find. A plain layer mask finds solids and triggers.
struct QueryFilter {
    QueryFilter(LayerMask layers = kAllLayers, bool triggers = true) : layers(layers), triggers(triggers) {}
    static QueryFilter Solids(LayerMask layers = kAllLayers) { return {layers, false}; }

    LayerMask layers;
    bool triggers;
};

/// What a ray or a cast met.
struct Hit : Impact {
    Collider* collider = nullptr;
};

/// Moves the bodies, reports contacts and answers queries.
///
/// A contact needs a body on at least one side, and layers that meet. OnContactEnter comes once,
/// OnContactStay at that step and every later one, even between resting parties, and OnContactExit when they
/// part or one is switched off. Nothing is reported once either party is destroyed.
///
/// Queries see every change at once, test exact shapes (touching counts) and allocate nothing: those with
/// several results fill the caller's buffer and return the part they used.
class Physics {
public:
    static constexpr float kGravity = -9.81f;
    /// A body that reaches over a still collider's face by less than this only grazes its corner and is not
    /// held by it: it stands on no ledge and catches on no edge that narrow.
    static constexpr float kLeastHold = 0.005f;

    Physics();
    ~Physics();

    ContactMatrix& GetMatrix() { return matrix; }

    /// The nearest hit. A ray that starts inside a collider hits it at distance 0, so one of length 0 tests
    /// a point. The direction need not be a unit vector.
    std::optional<Hit> Raycast(Vec2 origin, Vec2 direction, float length, QueryFilter filter = {});

    /// As many of the nearest hits as fit, nearest first.
    std::span<Hit> RaycastAll(Vec2 origin, Vec2 direction, float length, QueryFilter filter,
                              std::span<Hit> buffer);

    /// As RaycastAll, for a sliding shape such as `Convex::Box(centre, size)`.
    std::span<Hit> Cast(const Convex& shape, Vec2 direction, float length, QueryFilter filter,
                        std::span<Hit> buffer);

    /// Any one collider in an area such as `Convex::Circle(centre, radius)`, or null.
    Collider* Overlap(const Convex& area, QueryFilter filter = {});

    /// As many of the colliders in the area as fit.
    std::span<Collider*> OverlapAll(const Convex& area, QueryFilter filter, std::span<Collider*> buffer);

    std::span<RigidBody* const> GetBodies() const { return bodies; }

    /// Solves one step, then reports the contacts.
    void Step();

    /// Sets where each body is drawn this frame.
    void Interpolate(float stepFraction);

private:
    friend class Collider;
    friend class RigidBody;

    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    void Enqueue(Collider& collider);
    void Remove(Collider& collider);

    /// Brings the indices up to date with every collider that changed.
    void CatchUp();
    void Refresh(Collider& collider);
    void SetBody(Collider& collider, RigidBody* body);
    RigidBody* FindBody(const SceneObject& object) const;
    void DisturbBodiesNear(Collider& collider);

    template <class Visitor>
    void ForEachCandidate(const Rect& area, QueryFilter filter, Visitor visit);

    ContactMatrix matrix;
    ColliderIndex still;
    ColliderIndex moving;
    ContactTracker contacts{matrix, still, moving};
    std::unique_ptr<Solver> solver;
    std::vector<RigidBody*> bodies;
    std::unordered_map<const SceneObject*, RigidBody*> bodyOfObject;
    /// A collider that was switched off while it waited leaves a null.
    std::vector<Collider*> changed;
    std::uint32_t lastSerial = 0;
};

}  // namespace brindlecot
