/*
 * Keeps a collider's place in the world in step with its object. A change of shape, trigger or
 * transform only queues the collider with Physics; Place later works out the placement and bounds.
 * GetBounds and GetBody make Physics catch up first, so that they do not answer from an older
 * state. The Touches tests use the placement as Place last left it.
 */
#include "engine/physics/Collider.h"

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace brindlecot {
namespace {

/// More than the rounding that a body's travels bring into the offsets of its colliders.
constexpr float kSamePlace = 0.002f;

// Climbs from the object to its root, applying scale and then rotation at each level. Positions
// play no part, as a direction has none. Uneven scales can leave the results neither of unit
// length nor at right angles.
Vec2 DirectionInWorld(const SceneObject& object, Vec2 direction) {
    for (const SceneObject* level = &object; level; level = level->GetParent()) {
        direction = Rotated(direction * level->GetScale(), level->GetRotation());
    }
    return direction;
}

}  // namespace

void Collider::SetShape(Shape value) {
    if (shape == value) return;
    shape = std::move(value);
    Reshape();
}

void Collider::SetTrigger(bool value) {
    if (std::exchange(trigger, value) != value) Reshape();
}

Rect Collider::GetBounds() {
    GetEngine().GetPhysics().CatchUp();
    return bounds;
}

RigidBody* Collider::GetBody() {
    GetEngine().GetPhysics().CatchUp();
    return body;
}

void Collider::OnEnable() {
    Reshape();
}

void Collider::OnDisable() {
    GetEngine().GetPhysics().Remove(*this);
}

void Collider::Invalidate() {
    // An inactive collider is not queued; OnEnable queues it when it comes back.
    if (IsActive()) GetEngine().GetPhysics().Enqueue(*this);
}

void Collider::Reshape() {
    // Set even while inactive, so that the next Place reports the change.
    reshaped = true;
    Invalidate();
}

bool Collider::Place() {
    const SceneObject& owner = GetObject();
    const Placement old = std::exchange(
        placement, {owner.ToWorld(offset), DirectionInWorld(owner, {1, 0}), DirectionInWorld(owner, {0, 1})});

    // What a shape without pieces keeps: an empty rectangle at the origin.
    bounds = Rect::Around(placement.origin, {});
    for (bool first = true; const Convex& piece : shape.GetPieces()) {
        const Rect pieceBounds = InWorld(piece).GetBounds();
        // The first piece replaces that rectangle. A union would stretch the bounds to the origin
        // even where no piece reaches it.
        bounds = std::exchange(first, false) ? pieceBounds : bounds.Union(pieceBounds);
    }

    // Measured from the body, so a collider that travels with it counts as unchanged: body at 0
    // and collider at 1, then 5 and 6, is an offset of 1 both times. Without a body any real move
    // counts.
    const Vec2 fromBody = placement.origin - (body ? body->GetObject().GetPosition() : Vec2{});
    const bool changed = reshaped || layer != owner.GetLayer() || old.right != placement.right ||
                         old.up != placement.up || Distance(fromBody, offsetFromBody) > kSamePlace;
    // Stored only on a change, so slow drift adds up: steps of 0.001 pass the tolerance at the
    // third.
    if (changed) offsetFromBody = fromBody;
    layer = static_cast<std::uint8_t>(owner.GetLayer());
    reshaped = false;
    return changed;
}

Convex Collider::InWorld(const Convex& piece) const {
    Convex placed = piece;
    for (int i = 0; i < piece.count; ++i) {
        const Vec2 corner = piece.corners[i];
        placed.corners[i] = placement.origin + placement.right * corner.x + placement.up * corner.y;
    }
    // A radius cannot stretch unevenly, so it follows the longer axis: a scale of (2, 1) doubles
    // it.
    if (piece.radius > 0) placed.radius *= std::max(Length(placement.right), Length(placement.up));
    return placed;
}

bool Collider::Touches(const Convex& area, float margin) const {
    return std::ranges::any_of(
        shape.GetPieces(), [&](const Convex& piece) { return AreTouching(area, InWorld(piece), margin); });
}

bool Collider::Touches(const Collider& other, float margin) const {
    // Each piece is placed in the world by this collider, then tested against the other's pieces
    // until one pair touches.
    return std::ranges::any_of(shape.GetPieces(),
                               [&](const Convex& piece) { return other.Touches(InWorld(piece), margin); });
}

}  // namespace brindlecot
