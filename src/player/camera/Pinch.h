#pragma once

#include <optional>

namespace brindlecot {

class Camera;

/// Zooming with two fingers.
namespace Pinch {

/// The fingers on the screen, without the keys that hold buttons down.
int CountFingers();

/// By how many pixels two fingers have spread in this frame. Nothing unless exactly two are down, and neither
/// is on the interface.
std::optional<float> Read();

/// Spreading the fingers by `fingerSpread`, or turning the wheel, zooms in as far as `minZoom`; pinching
/// zooms out to a little more than the lit area.
void Zoom(Camera& camera, std::optional<float> fingerSpread, float minZoom);

}  // namespace Pinch

}  // namespace brindlecot
