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
    GetObject().SetPosition(GetWorld().links.player->GetPosition());
    camera->SetOrthographicSize(playerCamera->GetOrthographicSize());
}

void ScreenShotCamera::OnFrame() {
    Pan();
    Pinch::Zoom(*camera, Pinch::Read().value_or(0) + GetEngine().GetInput().GetWheelPinch(), kMinZoom);
}

// The point of the world under the finger stays under it.
void ScreenShotCamera::Pan() const {
    Vec2 shift = movement * (kDriftSpeed * camera->GetOrthographicSize());
    if (Pinch::CountFingers() == 1) {
        const Touch& finger = *GetEngine().GetInput().GetFingers().begin();
        shift =
            camera->ScreenToWorld(finger.position - finger.delta) - camera->ScreenToWorld(finger.position);
    }
    GetObject().SetPosition(GetObject().GetPosition() + shift);
}

}  // namespace brindlecot
