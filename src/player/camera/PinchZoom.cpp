#include "player/camera/PinchZoom.h"

#include "engine/Engine.h"
#include "engine/audio/AudioListener.h"
#include "engine/graphics/Camera.h"
#include "player/camera/Pinch.h"

namespace brindlecot {

namespace {

constexpr float kMinZoom = 2.5f;
constexpr float kCameraDistance = 10;

}  // namespace

void PinchZoom::OnFrame() {
    if (Camera::GetMain() != &playerCamera) return;

    // A finger that slides onto a button does not end the pinch.
    const std::optional<float> spread = Pinch::Read();
    zooming = spread || (zooming && Pinch::CountFingers() == 2);
    Pinch::Zoom(playerCamera, spread, kMinZoom);
    listener.SetDepth(kCameraDistance + playerCamera.GetOrthographicSize());
}

}  // namespace brindlecot
