#pragma once

#include <optional>

#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"

namespace brindlecot {

class Camera;

/// The camera of the screenshot mode. It starts over the player; one finger pans it and two zoom it, also
/// while the game is paused.
class ScreenShotCamera final : public Component {
public:
    /// A steady drift while no single finger is down.
    Vec2 movement;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void Pan();

    Camera* camera = nullptr;
    Handle<Camera> playerCamera;
    /// The finger that drags the view, with where it and the view were when it began.
    std::optional<int> dragId;
    Vec2 worldStartPoint;
    Vec2 cameraStartPoint;
};

}  // namespace brindlecot
