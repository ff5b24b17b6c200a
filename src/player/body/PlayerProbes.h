#pragma once

#include "engine/math/Vec2.h"

namespace brindlecot {

class SceneObject;

/// What is at the player's feet.
struct Footing {
    /// The solid under the soles, or null.
    const SceneObject* ground = nullptr;
    /// A stair no more than a step below, or null.
    const SceneObject* stair = nullptr;
    /// A liquid or ladder that is touched, or null. A fall is measured from the last one.
    const SceneObject* fallBreaker = nullptr;
    /// The tier of the ladder that is touched, 1 to 5, or 0.
    int onLadder = 0;
    bool inWater = false;
    bool inLava = false;
};

/// Feels for the main layer's blocks around a body at some position.
class PlayerProbes {
public:
    /// The body's box. Its soles are one cell below its position, and it fits a gap two cells high.
    static constexpr Vec2 kBodySize{0.6f, 1.9f};
    static constexpr float kSoleDepth = 1;
    static constexpr Vec2 kBodyOffset{0, kBodySize.y / 2 - kSoleDepth};

    explicit PlayerProbes(Vec2 position) : position(position) {}

    Footing FindFooting() const;

    /// Nothing lies within two cells below that point of the body.
    bool IsPlayerAtEdge(Vec2 playerSide) const;

    /// A solid at foot height just to that side (-1 or 1) with room above it, or null.
    const SceneObject* FindStep(float side) const;

    bool HasRoomToJump() const;
    bool HasRoomToStand() const;

    static bool IsStair(const SceneObject& block);

private:
    Vec2 position;
};

}  // namespace brindlecot
