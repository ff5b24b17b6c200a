/*
 * Finds melee targets in two passes: a circle overlap on the mob layer gathers candidate bodies,
 * then a ray towards each remaining one decides whether it is in sight. Both passes write into
 * fixed buffers of 32 entries.
 */
#include "player/body/MeleeReach.h"

#include "core/Layers.h"
#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "environment/creatures/BaseMob.h"

namespace brindlecot {
namespace {

constexpr float kReach = 2;
constexpr std::size_t kMostColliders = 32;

bool IsInSight(Vec2 position, const Collider& body) {
    constexpr LayerMask attackingBlockingMask = MaskOf(kMainLayer) | MaskOf(kMobLayer);
    std::array<Hit, kMostColliders> buffer;
    const Vec2 aim = body.GetObject().GetPosition() - position;
    const QueryFilter filter = QueryFilter::Solids(attackingBlockingMask);
    for (const Hit& hit : GetEngine().GetPhysics().RaycastAll(position, aim, kReach, filter, buffer)) {
        if (hit.collider == &body) return true;
        // Another mob in the way does not shield the target, but a main layer solid ends the
        // search. This relies on the hits coming nearest first.
        if (hit.collider->GetObject().GetLayer() != kMobLayer) break;
    }
    return false;
}

}  // namespace

std::vector<BaseMob*> EnemiesWithinRange(Vec2 position) {
    std::array<Collider*, kMostColliders> buffer;
    const Convex area = Convex::Circle(position, kReach);
    std::vector<BaseMob*> enemies;
    for (const Collider* body : GetEngine().GetPhysics().OverlapAll(area, MaskOf(kMobLayer), buffer)) {
        auto* creature = body->GetObject().GetComponentInParents<BaseMob>();
        // A creature may own several colliders, so one already listed is skipped before the ray is
        // cast.
        if (!creature || creature->IsDead() || std::ranges::count(enemies, creature) > 0) continue;
        if (IsInSight(position, *body)) enemies.push_back(creature);
    }
    return enemies;
}

}  // namespace brindlecot
