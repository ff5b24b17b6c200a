#pragma once

#include "engine/scene/SceneObject.h"
#include "environment/creatures/MobTemplate.h"

namespace brindlecot {

class RigidBody;

/// A creature's body: it walks and jumps as it is told, and feels the ground around it.
class MobBody final : public Component {
public:
    /// The layers that a creature stands on and cannot see through.
    static constexpr LayerMask kTerrain = MaskOf(kMainLayer) | MaskOf(kShadeLayer);

    MobBody(const MobTemplate& kind, Animator& animator) : kind(kind), animator(animator) {}

    /// `move` is -1 to 1, and holds until the next call; a jump waits for the ground.
    void Move(float move, bool jump);

    /// Stops at a deep drop ahead, and hops up a step of one block.
    void WatchStep();

    /// Only a body that stands can be pushed.
    void KnockBackFrom(Vec2 source);

    Vec2 GetEyes() const;

    /// Whether terrain lies within that distance.
    static bool Feels(Vec2 origin, Vec2 direction, float length);

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    const MobTemplate& kind;
    Animator& animator;
    RigidBody* rigidBody = nullptr;
    float moveDirection = 0;
    bool doJump = false;
    bool m_Grounded = false;
};

}  // namespace brindlecot
