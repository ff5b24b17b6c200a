#pragma once

#include <string_view>

namespace brindlecot {

class AudioSource;

/// The sound of the player's feet: it follows the ground's material, and every second step is a little lower.
class Footsteps {
public:
    explicit Footsteps(AudioSource& source) : footStepsAS(source) {}

    /// By a block's tag; one that names no material with a sound changes nothing.
    void AssignCorrectFootAudio(std::string_view tag);

    void PlayerWalkingSound();
    void PlayerSneakingSound();

private:
    void PlayFootStepSound(float volume);

    AudioSource& footStepsAS;
    std::string_view footStepAudio;
    bool lowStep = false;
};

}  // namespace brindlecot
