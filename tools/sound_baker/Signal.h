/*
 * Fixes the sample rate and converts seconds into sample counts.
 */
#pragma once

#include <cstddef>
#include <numbers>
#include <vector>

namespace brindlecot {

/// Samples between -1 and 1.
using Signal = std::vector<float>;

inline constexpr float kSampleRate = 44100;
inline constexpr float kTurn = 2 * std::numbers::pi_v<float>;

// Rounds down: 0.0233 s is 1,027.53 samples and gives 1,027.
constexpr std::size_t ToSamples(float seconds) {
    return static_cast<std::size_t>(seconds * kSampleRate);
}

}  // namespace brindlecot
