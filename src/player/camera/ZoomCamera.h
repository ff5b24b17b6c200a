#pragma once

#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace brindlecot {

class Camera;
class Picture;
class Widget;

/// The magnifier: shows what a finger covers, beside that finger.
class ZoomCamera final : public Component, public Singleton<ZoomCamera> {
public:
    ZoomCamera() : Singleton(this) {}

    /// Shows the blocks of `layer` around `worldPos`, near the screen pixel `cameraPos`.
    void ActivateZoomCam(Vec2 cameraPos, Vec2 worldPos, int layer);
    void DeactivateZoomCam();

private:
    void OnCreate() override;
    void FitTo(Vec2 screen);

    Camera* magnifyCamera = nullptr;
    Widget* lens = nullptr;
    Picture* renderImage = nullptr;
};

}  // namespace brindlecot
