#pragma once

#include <array>
#include <string_view>

namespace brindlecot {

/// Where a sound is routed. Ambience feeds into Effects, so the effects volume governs both.
enum class MixerGroup { Music, Effects, Ambience };

/// The level at and below which nothing is heard.
inline constexpr float kSilentDecibels = -80;

/// The mixer's exposed values: the levels of the Music and Effects groups.
inline constexpr std::string_view kMasterMusicVolume = "MasterMusicVolume";
inline constexpr std::string_view kMasterEffectsVolume = "MasterEffectsVolume";

/// A state of the levels that are not exposed, which the mixer can fade to.
struct MixerSnapshot {
    float ambienceDecibels = kSilentDecibels;
};

/// The levels of the groups, for the whole run of the app.
class AudioMixer {
public:
    /// Sets an exposed value, held between silence and 0 dB. An unknown name throws `std::out_of_range`.
    void SetValue(std::string_view name, float decibels);
    [[nodiscard]] float GetValue(std::string_view name) const;

    /// Fades from the present levels, even those in the middle of another fade.
    void TransitionTo(const MixerSnapshot& snapshot, float seconds);
    void Advance(float seconds);

    /// The factor by which the group's samples are multiplied.
    [[nodiscard]] float GetGain(MixerGroup group) const;

private:
    std::array<float, 2> exposedDecibels{};
    float ambienceGain = 0;
    float targetAmbienceGain = 0;
    float transitionLeft = 0;
};

}  // namespace brindlecot
