#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace brindlecot {

/// One kind of stroke, and the moments at which it is played. Times are in seconds.
struct Layer {
    /// "noise", "voice", or a struck body: "pure", "wood", "stone", "skin", "metal" or "bell".
    std::string source;
    float hz = 440;               ///< The lowest mode of a body, the centre of noise, the pitch of a voice.
    float glide = 1;              ///< The factor by which the frequency has moved when the stroke ends.
    float q = 1;                  ///< How narrow noise, or each formant of a voice, is.
    std::vector<float> formants;  ///< The resonances of a voice, in hertz.
    float attack = 0.001F;
    float decay = 0.1F;  ///< From the end of the attack until it has fallen by 60 dB.
    float gain = 1;
    std::vector<float> at{0};
    std::vector<float> notes{0};  ///< Semitones above `hz` for each moment, repeated when too few.
    int grains = 1;               ///< Strokes for each moment; all but the first fall anywhere within `span`.
    float span = 0;
    float spread = 0;  ///< Octaves by which a stroke may stray either way.
};

/// How one sound effect is made. Its JSON file has the same field names.
struct Recipe {
    std::string about;  ///< What it should sound like.
    float loop = 0;     ///< The length of a seamless loop; 0 for a sound that rings out.
    float room = 0;     ///< The share of reverberation.
    float trim = 0;     ///< Decibels against the common level, for sounds that are heard all the time.
    std::vector<Layer> layers;
};

/// Throws on a file that cannot be read, malformed JSON, an unknown field or a value out of range.
[[nodiscard]] Recipe LoadRecipe(const std::filesystem::path& file);

}  // namespace brindlecot
