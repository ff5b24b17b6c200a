/*
 * Turns the movement of the fingers in one frame into a change of a camera's orthographic size.
 * Read measures how far two fingers moved apart, and Zoom adds the wheel, scales the sum and
 * clamps the new size. The upper limit comes from LightController, which must exist before a
 * camera is zoomed.
 */
#include "player/camera/Pinch.h"

#include <ranges>

#include "engine/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/widgets/WidgetSystem.h"
#include "environment/LightController.h"

namespace brindlecot {

namespace {

/// Cells of orthographic size for each pixel between the fingers.
constexpr float orthoZoomSpeed = 0.1f;
constexpr float kExtentFactor = 1.1f;

}  // namespace

int Pinch::CountFingers() {
    return static_cast<int>(std::ranges::distance(GetEngine().GetInput().GetFingers()));
}

std::optional<float> Pinch::Read() {
    if (CountFingers() != 2) return std::nullopt;
    auto fingers = GetEngine().GetInput().GetFingers();
    const Touch& first = fingers.front();
    const Touch& second = fingers.back();
    const WidgetSystem& widgets = GetEngine().GetWidgets();
    if (widgets.IsOverInterface(first.position) || widgets.IsOverInterface(second.position))
        return std::nullopt;
    // Position less delta is where a finger was before: fingers 120 pixels apart that were 100
    // apart give 20, which Zoom takes as 2 cells off the size.
    return Distance(first.position, second.position) -
           Distance(first.position - first.delta, second.position - second.delta);
}

void Pinch::Zoom(Camera& camera, std::optional<float> fingerSpread, float minZoom) {
    const float spread = fingerSpread.value_or(0) + GetEngine().GetInput().GetWheelPinch();
    if (spread == 0) return;
    const CellBounds& lit = LightController::instance->GetBounds();
    const auto extent = static_cast<float>(std::max(lit.top - lit.bottom, lit.right - lit.left));
    // Kept from falling below minZoom, because std::clamp needs an upper bound no smaller than the
    // lower one.
    const float maxZoom = std::max(kExtentFactor * extent, minZoom);
    camera.SetOrthographicSize(
        std::clamp(camera.GetOrthographicSize() - spread * orthoZoomSpeed, minZoom, maxZoom));
}

}  // namespace brindlecot
