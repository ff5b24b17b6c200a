#include "ui/sharing/ScreenShotCamera.h"

#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "player/camera/Pinch.h"
#include "world/WorldManager.h"

namespace brindlecot {

namespace {

constexpr int kAboveThePlayersCamera = 10;
constexpr float kMinZoom = 1;
constexpr float kDriftSpeed = 0.2f;

}  // namespace

void ScreenShotCamera::OnCreate() {
    playerCamera = Camera::GetMain();
    camera = &GetObject().AddComponent<Camera>();
    camera->SetDepth(kAboveThePlayersCamera);
    Request(Call::Frame);
}

void ScreenShotCamera::OnEnable() {
    dragId.reset();
    GetObject().SetPosition(GetWorld().links.player->GetPosition());
    camera->SetOrthographicSize(playerCamera->GetOrthographicSize());
}

void ScreenShotCamera::OnFrame() {
    Pan();
    Pinch::Zoom(*camera, Pinch::Read(), kMinZoom);
}

// The picture follows the finger: what lay under it when it went down stays under it.
void ScreenShotCamera::Pan() {
    if (Pinch::CountFingers() != 1) {
        dragId.reset();
        GetObject().SetPosition(GetObject().GetPosition() +
                                movement * (kDriftSpeed * camera->GetOrthographicSize()));
        return;
    }
    const Touch& finger = *GetEngine().GetInput().GetFingers().begin();
    // A finger left over from a pinch starts a drag of its own, so that the view does not jump.
    if (dragId != finger.id) {
        dragId = finger.id;
        worldStartPoint = finger.position;
        cameraStartPoint = GetObject().GetPosition();
    }
    const Vec2 moved = finger.position - worldStartPoint;
    GetObject().SetPosition(cameraStartPoint - Vec2{moved.x, -moved.y} / camera->GetView().pixelsPerCell);
}

}  // namespace brindlecot
