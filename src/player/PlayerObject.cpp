/*
 * Builds the player and the objects that depend on it: skins, vitals display, death screen and
 * cameras. The player comes first, because several of the others take it or its parts by
 * reference.
 */
#include "player/PlayerObject.h"

#include "engine/audio/AudioListener.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Scene.h"
#include "player/Player.h"
#include "player/camera/CameraFollow.h"
#include "player/camera/CinemaCamera.h"
#include "player/camera/PinchZoom.h"
#include "player/camera/ZoomCamera.h"
#include "player/character/SkinManager.h"
#include "player/display/DeathScreen.h"
#include "player/display/VitalsDisplay.h"

namespace brindlecot {
namespace {

constexpr float kStartingZoom = 7;

void AddCameras(Scene& scene, Player& player) {
    SceneObject& view = scene.CreateObject("Camera");
    auto& camera = view.AddComponent<Camera>();
    camera.SetOrthographicSize(kStartingZoom);
    view.AddComponent<CameraFollow>(player, camera);
    // The listener shares the camera's object, so it moves with the view.
    view.AddComponent<PinchZoom>(camera, view.AddComponent<AudioListener>());

    scene.CreateWith<ZoomCamera>("Magnifier");
    scene.CreateWith<CinemaCamera>("ShowcaseCamera");
}

}  // namespace

Player& BuildPlayer(Scene& scene) {
    auto& player = scene.CreateWith<Player>("Player");
    // GetRig, like GetVitals below, dereferences a pointer that Player::AddParts fills, so the
    // player's OnCreate must have run by now.
    scene.CreateWith<SkinManager>("Skins", player.GetRig());
    scene.CreateWith<VitalsDisplay>("Vitals", player.GetVitals());
    scene.CreateWith<DeathScreen>("DeathScreen", player);
    AddCameras(scene, player);
    return player;
}

}  // namespace brindlecot
