/*
 * Plays a step sound at a volume set by the gait, using a clip chosen beforehand from the ground's
 * tag. Until some tag has matched the table there is no clip and the calls stay silent; after that
 * an unmatched tag keeps the previous clip.
 */
#include "player/body/Footsteps.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"

namespace brindlecot {
namespace {

constexpr float kWalkingVolume = 0.8f;
constexpr float kSneakingVolume = 0.5f;
constexpr float kLeastPitchDrop = 0.15f;
constexpr float kMostPitchDrop = 0.25f;

constexpr std::pair<std::string_view, std::string_view> playerFootsteps[] = {
    {"DIRT", "step_dirt"}, {"SOFT", "step_soft"},   {"STONE", "step_stone"},
    {"WOOD", "step_wood"}, {"METAL", "step_metal"}, {"PLANTS", "step_dirt"}};

}  // namespace

void Footsteps::AssignCorrectFootAudio(std::string_view tag) {
    for (const auto& [material, clip] : playerFootsteps) {
        if (material == tag) footStepAudio = clip;
    }
}

void Footsteps::PlayerWalkingSound() {
    PlayFootStepSound(kWalkingVolume);
}

void Footsteps::PlayerSneakingSound() {
    PlayFootStepSound(kSneakingVolume);
}

void Footsteps::PlayFootStepSound(float volume) {
    if (footStepAudio.empty()) return;
    footStepsAS.SetVolume(volume);
    footStepsAS.SetPitch(lowStep ? 1 - GetEngine().GetRandom().Range(kLeastPitchDrop, kMostPitchDrop) : 1);
    footStepsAS.Play(footStepAudio);
    // Flips only after a step has been played, so the pitch alternates between 1 and a random 0.75
    // to 0.85.
    lowStep = !lowStep;
}

}  // namespace brindlecot
