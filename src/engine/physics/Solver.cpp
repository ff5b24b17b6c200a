/*
 * Mirrors the rigid bodies into a Box2D world, moves that world by one fixed step and copies the
 * outcome back. In a step, each body first hands over its changes and has the still colliders near
 * it copied in as obstacles; then Box2D solves, obstacles nobody needs are dropped, and position,
 * velocity and sleep are read back. Obstacles stay in a map between steps, so a body resting on
 * one keeps its contact. A body must have been added before it is stepped, since its solver body
 * is used unchecked.
 */
#include "engine/physics/Solver.h"

#include <box2d/box2d.h>

#include "engine/physics/Box2DVectors.h"
#include "engine/physics/ColliderIndex.h"
#include "engine/physics/Decomposition.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Clock.h"

namespace brindlecot {
namespace {

constexpr float kStep = Clock::kStepLength;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// By default Box2D mixes two frictions as the root of their product: a body at 0.4 meets an
// obstacle at 0.4, a body at 0 slides.
constexpr float kObstacleFriction = 0.4f;

/// How far a body can be pushed in one step, beyond what its own velocity carries it.
constexpr float kPushMargin = 0.25f;

void AddPolygon(b2Body& target, b2FixtureDef fixture, const Convex& piece) {
    // Area over diagonal approximates thickness, so a long thin piece is judged by how thin it is
    // and not by area alone.
    const bool sliver =
        std::abs(SignedArea(piece.GetCorners())) <= b2_linearSlop * Length(piece.GetBounds().Size());
    if (sliver) return;  // Box2D aborts on these.
    b2PolygonShape polygon;
    polygon.Set(ToBox2D(piece.corners).data(), piece.count);
    fixture.shape = &polygon;
    // Box2D clones the shape, so the local polygon may go out of scope.
    target.CreateFixture(&fixture);
}

/// Box2D has no capsule: it is a disc at each end and a box between them.
void AddRounded(b2Body& target, b2FixtureDef fixture, const Convex& piece) {
    b2CircleShape disc;
    disc.m_radius = piece.radius;
    fixture.shape = &disc;
    for (const Vec2 end : piece.GetCorners()) {
        disc.m_p = ToBox2D(end);
        target.CreateFixture(&fixture);
    }
    // A single corner makes a plain circle, which its one disc completes.
    if (piece.count < 2) return;

    const Vec2 from = piece.corners[0];
    const Vec2 to = piece.corners[1];
    // Box2D gives polygons a skin of b2_polygonRadius, so the box is narrower by that much to end
    // flush with the discs. For an axis from (0, 0) to (0, 2) and radius 0.5, `side` points to -x
    // and the corners run counter-clockwise.
    const Vec2 side = Normalised({from.y - to.y, to.x - from.x}) * (piece.radius - b2_polygonRadius);
    AddPolygon(target, fixture, {{from - side, to - side, to + side, from + side}, 4});
}

}  // namespace

Solver::Solver(const ContactMatrix& matrix, const ColliderIndex& still)
    : matrix(matrix),
      still(still),
      world(std::make_unique<b2World>(b2Vec2{0, Physics::kGravity})),
      rules(*world, matrix, still) {}

// Defined here because deleting the world needs the complete b2World.
Solver::~Solver() = default;

// Gives the body neither fixtures nor mass; Prepare does so while `fixturesOutdated` is set, as it
// is on a new body.
void Solver::Add(RigidBody& body) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.fixedRotation = true;
    definition.position = ToBox2D(body.position);
    body.solverBody = world->CreateBody(&definition);
}

void Solver::Remove(RigidBody& body) {
    world->DestroyBody(std::exchange(body.solverBody, nullptr));
}

// Must not run during the world's step, when Box2D refuses to destroy bodies. If a body is still
// near, its next Prepare makes a new copy.
void Solver::Forget(const Collider& collider) {
    if (collider.body) collider.body->fixturesOutdated = true;
    if (auto entry = obstacles.extract(collider.serial)) world->DestroyBody(entry.mapped().copy);
}

void Solver::Step(std::span<RigidBody* const> bodies) {
    for (RigidBody* body : bodies) Prepare(*body);
    world->Step(kStep, kVelocityIterations, kPositionIterations);
    DropLonelyObstacles();
    for (RigidBody* body : bodies) ReadBack(*body);
}

void Solver::Prepare(RigidBody& body) {
    b2Body& copy = *body.solverBody;
    if (body.disturbed || body.fixturesOutdated) {
        // Comes before the rebuild, because fixtures are placed relative to the copy's position.
        if (FromBox2D(copy.GetPosition()) != body.position) copy.SetTransform(ToBox2D(body.position), 0);
        if (std::exchange(body.fixturesOutdated, false)) RebuildFixtures(body);
        // Destroying a fixture makes Box2D recompute the mass, so this has to follow the rebuild.
        // Inertia can be 0 because rotation is fixed.
        const b2MassData mass{body.mass, {0, 0}, 0};
        copy.SetMassData(&mass);
        copy.SetAwake(true);
        copy.SetGravityScale(body.gravityScale);
        copy.SetLinearVelocity(ToBox2D(body.velocity));
        copy.ApplyForceToCenter(ToBox2D(body.force), true);
    }
    if (copy.IsAwake()) CopyObstaclesNear(body);
}

void Solver::RebuildFixtures(RigidBody& body) {
    b2Body& copy = *body.solverBody;
    while (copy.GetFixtureList()) copy.DestroyFixture(copy.GetFixtureList());
    for (const Collider* collider : body.colliders) {
        if (!collider->trigger) AddFixtures(copy, *collider, body.friction);
    }
}

void Solver::AddFixtures(b2Body& target, const Collider& collider, float friction) {
    b2FixtureDef fixture;
    fixture.friction = friction;
    fixture.filter.groupIndex = collider.layer;
    for (const Convex& piece : collider.shape.GetPieces()) {
        // Subtracting the position is enough, as the solver's bodies are not rotated: a piece
        // around (10, 3) on a body at (10, 2) ends up around (0, 1).
        const Convex local = collider.InWorld(piece).MovedBy(-FromBox2D(target.GetPosition()));
        (local.radius > 0 ? AddRounded : AddPolygon)(target, fixture, local);
    }
}

void Solver::CopyObstaclesNear(const RigidBody& body) {
    const Vec2 acceleration = body.force / body.mass + Vec2{0, Physics::kGravity * body.gravityScale};
    // Box2D moves no body further than b2_maxTranslation in a step. At speed 5 the travel is 5 *
    // 0.02 = 0.1, so the search grows the bounds by 0.35 with the margin.
    const float travel = std::min(Length(body.velocity + acceleration * kStep) * kStep, b2_maxTranslation);
    for (const Collider* collider : body.colliders) {
        if (collider->trigger) continue;
        still.ForEachNear(collider->bounds.Grown(travel + kPushMargin), matrix.GetPartners(collider->layer),
                          [this](const Collider& near) { Copy(near); });
    }
}

void Solver::Copy(const Collider& collider) {
    if (collider.trigger) return;
    Obstacle& obstacle = obstacles[collider.serial];
    // Renewed for an existing copy too, since DropLonelyObstacles clears it after each step.
    obstacle.wanted = true;
    if (obstacle.copy) return;

    b2BodyDef definition;
    definition.position = ToBox2D(collider.placement.origin);
    obstacle.copy = world->CreateBody(&definition);
    AddFixtures(*obstacle.copy, collider, kObstacleFriction);
}

// What a sleeping body lies on stays, because Box2D still lists a contact for it.
void Solver::DropLonelyObstacles() {
    for (auto entry = obstacles.begin(); entry != obstacles.end();) {
        Obstacle& obstacle = entry->second;
        // The flag is tested first so that it is cleared even when a contact would keep the copy.
        const bool keep = std::exchange(obstacle.wanted, false) || obstacle.copy->GetContactList();
        if (!keep) world->DestroyBody(obstacle.copy);
        entry = keep ? std::next(entry) : obstacles.erase(entry);
    }
}

void Solver::ReadBack(RigidBody& body) {
    const b2Body& copy = *body.solverBody;
    body.asleep = !copy.IsAwake();
    body.velocity = FromBox2D(copy.GetLinearVelocity());
    // Spent by this step; left in place, it would push again the next time the body is prepared.
    body.force = {};
    body.AdvanceTo(FromBox2D(copy.GetPosition()));
}

}  // namespace brindlecot
