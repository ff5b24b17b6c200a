#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace brindlecot {

class Animator;
class Bed;

/// Darkens the screen while the player sleeps, and wakes them when it is black.
class FadeToBlack final : public Component, public Singleton<FadeToBlack> {
public:
    FadeToBlack() : Singleton(this) {}

    /// During a fade this only changes the bed in which the player wakes.
    void SetPlayerSleeping(Bed& bed);
    void PlayFadeToBlack();

private:
    void OnCreate() override;
    void ResetIsFading();

    Animator* ftbAnimator = nullptr;
    Handle<Bed> lastUsedBed;
    bool isFading = false;
};

}  // namespace brindlecot
