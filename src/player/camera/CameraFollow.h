#pragma once

#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"

namespace brindlecot {

class Camera;
class Player;

/// Keeps its object on the living player, with a lag that grows with the player's speed but never lets the
/// player out of its camera's view. It jumps to the player when the world starts and at a respawn.
class CameraFollow final : public Component {
public:
    CameraFollow(Player& player, const Camera& camera) : player(player), camera(camera) {}

    void ResetCameraToPlayer();

private:
    void OnCreate() override;
    void OnFirstFrame() override { ResetCameraToPlayer(); }
    void OnLateFrame() override;
    Vec2 GetTarget() const;

    Player& player;
    const Camera& camera;
};

}  // namespace brindlecot
