/*
 * Answers questions about the blocks around a position with short overlaps and rays, keeping no
 * state except that position. FindFooting collects everything at the feet in one result, while the
 * other probes each test one thing: an edge, a step or headroom. Offsets are relative to the
 * position, which lies one cell above the soles.
 */
#include "player/body/PlayerProbes.h"

#include "core/Enums.h"
#include "core/ItemIds.h"
#include "core/Layers.h"
#include "engine/Engine.h"
#include "engine/physics/Physics.h"

namespace brindlecot {
namespace {

constexpr LayerMask m_WhatIsGround = MaskOf(kMainLayer);
const QueryFilter kSolidGround = QueryFilter::Solids(m_WhatIsGround);
constexpr std::size_t kMostResults = 10;

// The probes are a hold narrower than the body: they find any ledge that holds it, but no wall it leans on.
constexpr Vec2 kProbeSize{PlayerProbes::kBodySize.x - 2 * Physics::kLeastHold, 0.25f};
constexpr Vec2 kStairProbeSize{kProbeSize.x, 0.7f};
constexpr Vec2 m_GroundCheck{0, -0.925f};
constexpr Vec2 stairCheck{0, -1.3f};
constexpr Vec2 m_CeilingCheck{0, 0.92f};
constexpr float k_CeilingRadius = 0.01f;

constexpr float kEdgeDepth = 2;
constexpr Vec2 kFootRayStart{0.3f, -0.999f};
constexpr Vec2 kHeadRayStart{0.3f, 0.5f};
constexpr float autoJumpDetectionDistance = 0.3f;

Physics& GetPhysics() {
    return GetEngine().GetPhysics();
}

bool IsNamed(const SceneObject& block, std::string_view part) {
    return block.GetName().find(part) != std::string::npos;
}

int LadderTier(const SceneObject& ladder) {
    // Tiers run from 2 for stone to 5 for diamond; a name with none of these words is tier 1.
    for (int tier = 2; const char* material : {"Stone", "Iron", "Gold", "Diamond"}) {
        if (IsNamed(ladder, material)) return tier;
        ++tier;
    }
    return 1;
}

void NoteLiquidOrLadder(const SceneObject& block, Footing& footing) {
    if (block.GetTag() == EnumName(MaterialType::LIQUID)) {
        // Several blocks can be touched at once, so the flags accumulate and the highest ladder
        // tier wins.
        footing.inWater |= block.GetName() == ItemNames::kWaterBlock;
        footing.inLava |= block.GetName() == ItemNames::kLavaBlock;
        footing.fallBreaker = &block;
    } else if (IsNamed(block, "Ladder")) {
        footing.onLadder = std::max(footing.onLadder, LadderTier(block));
        footing.fallBreaker = &block;
    }
}

}  // namespace

Footing PlayerProbes::FindFooting() const {
    Footing footing;
    std::array<Collider*, kMostResults> colliders;
    // The box spans 0.8 to 1.05 below the position, reaching just past the soles at 1.
    const Convex feet = Convex::Box(position + m_GroundCheck, kProbeSize);
    for (const Collider* found : GetPhysics().OverlapAll(feet, m_WhatIsGround, colliders)) {
        // This overlap uses the plain layer mask, so triggers can be among the results; they count
        // as liquid or ladder but not as ground.
        if (!found->IsTrigger()) footing.ground = &found->GetObject();
        NoteLiquidOrLadder(found->GetObject(), footing);
    }
    const Convex below = Convex::Box(position + stairCheck, kStairProbeSize);
    for (const Collider* found : GetPhysics().OverlapAll(below, kSolidGround, colliders)) {
        if (IsStair(found->GetObject())) footing.stair = &found->GetObject();
    }
    return footing;
}

bool PlayerProbes::IsPlayerAtEdge(Vec2 playerSide) const {
    // The soles are one cell down, so a drop of less than one cell below them is not an edge.
    return !GetPhysics().Raycast(position + playerSide, {0, -1}, kEdgeDepth, m_WhatIsGround);
}

const SceneObject* PlayerProbes::FindStep(float side) const {
    const auto feel = [&](Vec2 start) {
        // Multiplying by side mirrors the start to the left or right edge of the body. The foot
        // ray starts 0.001 above the soles to pass over the floor being walked on.
        return GetPhysics().Raycast(position + start * Vec2{side, 1}, {side, 0}, autoJumpDetectionDistance,
                                    kSolidGround);
    };
    const std::optional<Hit> step = feel(kFootRayStart);
    // A block one cell high stops the foot ray but not the head ray at 0.5; a wall of two stops
    // both and is no step.
    return step && !feel(kHeadRayStart) ? &step->collider->GetObject() : nullptr;
}

bool PlayerProbes::HasRoomToJump() const {
    // Tests nearly the full body width, so a block over one shoulder prevents a jump, whereas
    // HasRoomToStand feels only a point above the middle.
    return !GetPhysics().Overlap(Convex::Box(position + m_CeilingCheck, kProbeSize), kSolidGround);
}

bool PlayerProbes::HasRoomToStand() const {
    return !GetPhysics().Overlap(Convex::Circle(position + m_CeilingCheck, k_CeilingRadius), kSolidGround);
}

bool PlayerProbes::IsStair(const SceneObject& block) {
    return IsNamed(block, ItemNames::kStairWord);
}

}  // namespace brindlecot
