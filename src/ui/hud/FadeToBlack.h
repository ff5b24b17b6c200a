#pragma once

#include "engine/scene/Component.h"
#include "world/WorldLinks.h"

namespace brindlecot {

class Animator;

/// Darkens the screen while the player sleeps, and wakes them when it is black.
class FadeToBlack final : public Component, public ISleepFade {
public:
    void SetPlayerSleeping(std::function<void()> wake) override;
    void PlayFadeToBlack();

private:
    void OnCreate() override;
    void ResetIsFading();

    Animator* ftbAnimator = nullptr;
    std::function<void()> wakeUp;
    bool isFading = false;
};

}  // namespace brindlecot
