/*
 * Turns levels in decibels into the gains that samples are multiplied by. Exposed levels change at
 * once, while the ambience gain moves towards its target with each `Advance`.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace brindlecot {
namespace {

std::size_t IndexOf(std::string_view name) {
    if (name == kMasterMusicVolume) return 0;
    if (name == kMasterEffectsVolume) return 1;
    throw std::out_of_range("The mixer exposes no value named " + std::string(name));
}

float ToGain(float decibels) {
    constexpr float kDecibelsPerDecade = 20;
    // -20 dB gives 0.1; the lowest level gives exactly 0 instead of a faint rest.
    return decibels <= kSilentDecibels ? 0 : std::pow(10.0F, decibels / kDecibelsPerDecade);
}

}  // namespace

void AudioMixer::SetValue(std::string_view name, float decibels) {
    // `clamp` would let NaN through, so it becomes 0 dB.
    exposedDecibels[IndexOf(name)] = std::isnan(decibels) ? 0 : std::clamp(decibels, kSilentDecibels, 0.0F);
}

float AudioMixer::GetValue(std::string_view name) const {
    return exposedDecibels[IndexOf(name)];
}

void AudioMixer::TransitionTo(const MixerSnapshot& snapshot, float seconds) {
    targetAmbienceGain = ToGain(snapshot.ambienceDecibels);
    transitionLeft = seconds;
    // Applies a fade of 0 seconds at once; a longer one does not move yet.
    Advance(0);
}

// Fades run on gains: a fade that is even in decibels would spend most of its time inaudible.
void AudioMixer::Advance(float seconds) {
    // The share is of the time left, which keeps the fade even: with 2 seconds left, steps of 0.5
    // cover a quarter, then a third of the remainder.
    const float share = seconds < transitionLeft ? seconds / transitionLeft : 1;
    ambienceGain = std::lerp(ambienceGain, targetAmbienceGain, share);
    transitionLeft = std::max(transitionLeft - seconds, 0.0F);
}

float AudioMixer::GetGain(MixerGroup group) const {
    const float master =
        ToGain(GetValue(group == MixerGroup::Music ? kMasterMusicVolume : kMasterEffectsVolume));
    return group == MixerGroup::Ambience ? master * ambienceGain : master;
}

}  // namespace brindlecot
