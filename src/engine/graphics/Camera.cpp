/*
 * Registers with the stage while enabled, and computes its view afresh on each request.
 */
#include "engine/graphics/Camera.h"

#include "engine/Engine.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Stage.h"
#include "engine/graphics/Texture.h"

namespace brindlecot {

Camera* Camera::GetMain() {
    return GetStage().GetMainCamera();
}

View Camera::GetView() const {
    const Vec2 pixelSize = target ? target->GetSize() : GetEngine().GetGraphics().GetScreenSize();
    // The scale is pixels per cell: a height of 720 at size 5 gives 72.
    return {GetObject().GetDrawPosition(), pixelSize, pixelSize.y / (2 * orthographicSize)};
}

void Camera::OnEnable() {
    GetStage().Add(*this);
}

void Camera::OnDisable() {
    GetStage().Remove(*this);
}

}  // namespace brindlecot
