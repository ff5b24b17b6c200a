#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace brindlecot {

class AudioListener;
class Camera;

/// Zooms a camera with two fingers or the wheel, out to the size of the lit area, and moves the listener back
/// with it.
class PinchZoom final : public Component, public Singleton<PinchZoom> {
public:
    PinchZoom(Camera& camera, AudioListener& listener)
        : Singleton(this), playerCamera(camera), listener(listener) {}

    /// Two fingers are pinching the world.
    static bool IsZooming() { return instance && instance->zooming; }

private:
    void OnCreate() override { Request(Call::Frame); }
    void OnFrame() override;

    Camera& playerCamera;
    AudioListener& listener;
    bool zooming = false;
};

}  // namespace brindlecot
