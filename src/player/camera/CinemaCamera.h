#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace brindlecot {

class Animator;

/// The showcase camera, for scripted moves between black bars. Once set up it is the main camera, so touches
/// go through it.
class CinemaCamera final : public Component {
public:
    /// Unless `isCinematic`, its object switches itself off at the first frame.
    explicit CinemaCamera(bool isCinematic = false) : isCinematic(isCinematic) {}

    /// Takes over the screen, and plays the move unless its name is empty.
    void SetupCineCamera(std::string_view animToPlay);
    void PlayCineAnim(std::string_view animName);

private:
    void OnCreate() override { Request(Call::FirstFrame); }
    void OnFirstFrame() override;
    void Build();

    bool isCinematic;
    Animator* cineAnim = nullptr;
};

}  // namespace brindlecot
