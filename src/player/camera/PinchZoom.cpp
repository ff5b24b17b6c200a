#include "player/camera/PinchZoom.h"

#include "engine/Engine.h"
#include "engine/audio/AudioListener.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/widgets/WidgetSystem.h"
#include "environment/LightController.h"

namespace brindlecot {
namespace {

/// Cells of orthographic size for each pixel between the fingers.
constexpr float orthoZoomSpeed = 0.02f;
constexpr float kMinZoom = 2.5f;
constexpr float kExtentFactor = 1.1f;
constexpr float kCameraDistance = 10;

float MaxZoom() {
    const CellBounds& lit = LightController::instance->GetBounds();
    const auto extent = static_cast<float>(std::max(lit.top - lit.bottom, lit.right - lit.left));
    return std::max(kExtentFactor * extent, kMinZoom);
}

}  // namespace

void PinchZoom::OnFrame() {
    FollowFingers();
    if (const float wheel = GetEngine().GetInput().GetWheelPinch(); wheel != 0) Spread(wheel);
    listender.SetDepth(kCameraDistance + playerCamera.GetOrthographicSize());
}

void PinchZoom::FollowFingers() {
    auto fingers = GetEngine().GetInput().GetTouches() | std::views::filter(std::not_fn(&Touch::fromKey));
    if (std::ranges::distance(fingers) != 2) {
        zooming = false;
        return;
    }
    const Touch& first = fingers.front();
    const Touch& second = fingers.back();
    const WidgetSystem& widgets = GetEngine().GetWidgets();
    if (widgets.IsOverInterface(first.position) || widgets.IsOverInterface(second.position)) return;

    const float before = Distance(first.position - first.delta, second.position - second.delta);
    Spread(Distance(first.position, second.position) - before);
    zooming = true;
}

void PinchZoom::Spread(float distance) {
    const float size = playerCamera.GetOrthographicSize() - distance * orthoZoomSpeed;
    playerCamera.SetOrthographicSize(std::clamp(size, kMinZoom, MaxZoom()));
}

}  // namespace brindlecot
