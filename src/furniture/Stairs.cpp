/*
 * Shows the stairs in four facings by mirroring them on either axis. The facing is held through a
 * pointer that Init must set before Interact follows it.
 */
#include "furniture/Stairs.h"

#include "core/ItemIds.h"
#include "engine/scene/SceneObject.h"

namespace brindlecot {

namespace {

struct Pose {
    Vec2 mirroring;
    FacingDirect next;
};

/// Unmirrored, the steps rise to the right.
constexpr Pose PoseOf(FacingDirect facing) {
    // The key leads from LEFT to RIGHT, DOWN, UP and back to LEFT, which the default case covers.
    switch (facing) {
        case FacingDirect::DOWN: return {{1, -1}, FacingDirect::UP};
        case FacingDirect::UP: return {{-1, -1}, FacingDirect::LEFT};
        case FacingDirect::RIGHT: return {{-1, 1}, FacingDirect::DOWN};
        default: return {{1, 1}, FacingDirect::RIGHT};
    }
}

}  // namespace

bool Stairs::Interact(const ItemBase& item, float /*metaData*/) {
    if (item.itemID == ItemIds::kTurningKey) {
        *facingDirect = PoseOf(*facingDirect).next;
        SetFacingDirection();
    }
    return false;
}

void Stairs::Init() {
    facingDirect = &OwnFacing();
    SetFacingDirection();
}

void Stairs::SetFacingDirection() const {
    GetObject().SetScale(PoseOf(*facingDirect).mirroring);
}

}  // namespace brindlecot
