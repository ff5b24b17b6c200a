/*
 * Runs a second camera with black-bar style framing and an animator that moves and zooms it. The
 * parts are built on first use by SetupCineCamera, which then plays the requested animation. On
 * the first frame the object either starts the opening move or, if nothing has been built yet,
 * switches itself off.
 */
#include "player/camera/CinemaCamera.h"

#include "core/CanvasOrder.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/widgets/Widgets.h"

namespace brindlecot {
namespace {

constexpr const char* kOpeningMove = "CinemaTreePanUp";
constexpr int kAboveMainCamera = 1;
constexpr float kBarHeight = 72;

}  // namespace

void CinemaCamera::OnFirstFrame() {
    if (isCinematic) {
        SetupCineCamera(kOpeningMove);
    } else if (!cineAnim) {
        GetObject().SetActive(false);
    }
}

void CinemaCamera::SetupCineCamera(std::string_view animToPlay) {
    GetObject().SetActive(true);
    // Building once keeps a repeated setup from adding a second camera, canvas and animator to the
    // same object.
    if (!cineAnim) Build();
    if (!animToPlay.empty()) PlayCineAnim(animToPlay);
}

void CinemaCamera::PlayCineAnim(std::string_view animName) {
    if (cineAnim) cineAnim->Play(animName, 0);
}

void CinemaCamera::Build() {
    SceneObject& owner = GetObject();
    auto& cineCamera = owner.AddComponent<Camera>();
    cineCamera.SetDepth(kAboveMainCamera);

    auto& cameraCanvas = owner.AddComponent<Canvas>(CanvasOrder::kWorldOverlay);
    for (const Align edge : {Align::Top, Align::Bottom}) {
        cameraCanvas.Add<Picture>(Place::At(edge, {}, {kStretch, kBarHeight}), "ui_white", Theme::kInk);
    }

    cineAnim = &owner.AddComponent<Animator>();
    // The captured references point to this object and its camera, which must outlive the
    // animator's use of them. The move also holds x at 0.
    cineAnim->Bind("height", [&owner](float y) { owner.SetPosition({0, y}); });
    cineAnim->Bind(
        "size", [&cineCamera](float size) { cineCamera.SetOrthographicSize(size); },
        cineCamera.GetOrthographicSize());
    cineAnim->AddState(kOpeningMove,
                       AnimationClip{6}.With("height", {{0, 0}, {1, 5}}).With("size", {{0, 2.5f}, {1, 7}}));
}

}  // namespace brindlecot
