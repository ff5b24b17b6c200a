#include "engine/physics/ContactRules.h"

#include <box2d/box2d.h>

#include "engine/physics/Box2DVectors.h"
#include "engine/physics/ColliderIndex.h"
#include "engine/physics/ContactMatrix.h"
#include "engine/physics/Physics.h"

namespace brindlecot {
namespace {

/// A contact this near the end of an obstacle's face may be one with a seam.
constexpr float kCornerSize = 0.04f;

int LayerOf(const b2Fixture& fixture) {
    return fixture.GetFilterData().groupIndex;
}

Rect BoundsOf(const b2Fixture& fixture) {
    b2AABB box;
    fixture.GetShape()->ComputeAABB(&box, fixture.GetBody()->GetTransform(), 0);
    const float skin = fixture.GetType() == b2Shape::e_polygon ? b2_polygonRadius : 0;
    return Rect::Between(FromBox2D(box.lowerBound), FromBox2D(box.upperBound)).Grown(-skin);
}

/// The shapes' skins let two colliders touch where their outlines do not even meet. Along the face that the
/// normal leaves, the two must overlap by a hold's width for the contact to count.
bool IsGraze(const Rect& a, const Rect& b, Vec2 normal) {
    const float Vec2::* along = std::abs(normal.y) > std::abs(normal.x) ? &Vec2::x : &Vec2::y;
    return std::min(a.Max().*along, b.Max().*along) - std::max(a.Min().*along, b.Min().*along) <
           Physics::kLeastHold;
}

}  // namespace

class ContactRules::Callbacks final : public b2ContactFilter, public b2ContactListener {
public:
    Callbacks(const ContactMatrix& matrix, const ColliderIndex& still) : matrix(matrix), still(still) {}

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void PreSolve(b2Contact* contact, const b2Manifold* previous) override;

private:
    bool IsSeam(const Rect& bounds, LayerMask partners, Vec2 point, Vec2 normal) const;
    bool IsSolidAt(Vec2 point, LayerMask layers) const;

    const ContactMatrix& matrix;
    const ColliderIndex& still;
};

ContactRules::ContactRules(b2World& world, const ContactMatrix& matrix, const ColliderIndex& still)
    : callbacks(std::make_unique<Callbacks>(matrix, still)) {
    world.SetContactFilter(callbacks.get());
    world.SetContactListener(callbacks.get());
}

ContactRules::~ContactRules() = default;

bool ContactRules::Callbacks::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return matrix.Meet(LayerOf(*a), LayerOf(*b));
}

void ContactRules::Callbacks::PreSolve(b2Contact* contact, const b2Manifold* /*previous*/) {
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    const b2Fixture* obstacle = contact->GetFixtureA();
    const b2Fixture* mover = contact->GetFixtureB();
    Vec2 normal = FromBox2D(manifold.normal);
    if (mover->GetBody()->GetType() == b2_staticBody) {
        std::swap(obstacle, mover);
        normal = -normal;
    }
    if (obstacle->GetBody()->GetType() != b2_staticBody) return;

    const Rect bounds = BoundsOf(*obstacle);
    const LayerMask partners = matrix.GetPartners(LayerOf(*mover));
    const std::span points(manifold.points, contact->GetManifold()->pointCount);
    const auto onSeam = [&](b2Vec2 point) { return IsSeam(bounds, partners, FromBox2D(point), normal); };
    if (IsGraze(bounds, BoundsOf(*mover), normal) || std::ranges::all_of(points, onSeam))
        contact->SetEnabled(false);
}

// A body sliding along a row of tiles grazes the corner of the next one. That corner is no obstacle when the
// face it would push the body away from is covered by a neighbour.
// `bounds` are the obstacle's, and `partners` the layers that the moving body meets.
bool ContactRules::Callbacks::IsSeam(const Rect& bounds, LayerMask partners, Vec2 point, Vec2 normal) const {
    const Rect core = bounds.Grown(-std::min({kCornerSize, bounds.w / 2, bounds.h / 2}));
    const auto isCovered = [&](float Vec2::* across, float Vec2::* along) {
        if (std::abs(normal.*across) < b2_linearSlop) return false;
        Vec2 probe;
        probe.*along = std::min(std::max(point.*along, core.Min().*along), core.Max().*along);
        if (probe.*along == point.*along) return false;
        probe.*across =
            normal.*across > 0 ? bounds.Max().*across + kCornerSize : bounds.Min().*across - kCornerSize;
        return IsSolidAt(probe, partners);
    };
    return isCovered(&Vec2::x, &Vec2::y) || isCovered(&Vec2::y, &Vec2::x);
}

bool ContactRules::Callbacks::IsSolidAt(Vec2 point, LayerMask layers) const {
    bool solid = false;
    still.ForEachNear(Rect::Around(point, {}), layers, [&](const Collider& near) {
        solid = solid || (!near.IsTrigger() && near.Touches(Convex::Point(point)));
    });
    return solid;
}

}  // namespace brindlecot
