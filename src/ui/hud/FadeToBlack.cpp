/*
 * Plays two clips in turn on a full-screen veil: one darkens it, the other clears it. The event at
 * the end of the first clip starts the second and runs the stored wake callback. The isFading flag
 * covers only the darkening.
 */
#include "ui/hud/FadeToBlack.h"

#include "core/CanvasOrder.h"
#include "core/EventManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Picture.h"

namespace brindlecot {

namespace {

constexpr Colour kNight = Colour::Hex(0x0d0a17);
constexpr float kFadeOutSeconds = 2;
constexpr float kFadeInSeconds = 1;

}  // namespace

void FadeToBlack::OnCreate() {
    auto& veil = GetObject()
                     .AddComponent<Canvas>(CanvasOrder::kSleepFade)
                     .Add<Picture>(Place::Fill(), "ui_white", kNight);
    veil.SetStretched(true);
    veil.SetVisible(false);

    ftbAnimator = &GetObject().AddComponent<Animator>();
    ftbAnimator->Bind("opacity", [&veil](float opacity) {
        veil.SetAlpha(opacity);
        // Hides the veil at zero opacity, so it is not left on screen fully transparent.
        veil.SetVisible(opacity > 0);
    });
    // Opacity reaches 1 at 0.75 and holds until the event at 1, so waking happens behind full
    // black.
    ftbAnimator->AddState("FadeToBlackAnim", AnimationClip{kFadeOutSeconds}
                                                 .With("opacity", {{0, 0}, {0.75f, 1}, {1, 1}})
                                                 .WithEvent(1, "ResetIsFading"));
    ftbAnimator->AddState("ResetFade", AnimationClip{kFadeInSeconds}.With("opacity", {{0, 1}, {1, 0}}));
    ftbAnimator->OnEvent("ResetIsFading", [this] { ResetIsFading(); });
    EventManager::StartListening(Events::kFadeToBlack, *this, [this] { PlayFadeToBlack(); });
}

// Stores the callback even when a fade is already darkening; that fade then wakes the player. A
// second call before the event replaces the first callback.
void FadeToBlack::SetPlayerSleeping(std::function<void()> wake) {
    wakeUp = std::move(wake);
    PlayFadeToBlack();
}

void FadeToBlack::PlayFadeToBlack() {
    if (!std::exchange(isFading, true)) ftbAnimator->Play("FadeToBlackAnim");
}

void FadeToBlack::ResetIsFading() {
    // Cleared before the callback runs, so a fade requested from there, or while the screen
    // clears, can start.
    isFading = false;
    ftbAnimator->Play("ResetFade");
    // Once: a later fade that no bed asked for must not wake anyone through the bed used before.
    if (const auto wake = std::exchange(wakeUp, {})) wake();
}

}  // namespace brindlecot
