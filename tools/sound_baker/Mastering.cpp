/*
 * Brings a signal to a wanted level in place, measured either by its largest sample or by its
 * loudest stretch. Both ways measure first and then scale by the ratio of wanted to measured
 * level. Only the loudness way bends peaks afterwards, as its gain may push them past full scale.
 */
#include "sound_baker/Mastering.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace brindlecot {
namespace {

/// Samples below the knee pass unchanged. The ceiling leaves room for the encoder's overshoot.
constexpr float kKnee = 0.55F;
constexpr float kCeiling = 0.85F;

void Rescale(Signal& signal, float from, float to) {
    if (from <= 0) throw std::runtime_error("the sound is silent");
    for (float& sample : signal) sample *= to / from;
}

// Keeps a running sum of squares over the last samples. With a window of 2, the samples 3, 4, 0
// give sums of 9, 25 and 16, so the level is the root of 25/2, about 3.54. The window must be
// above 0. A signal shorter than the window is still averaged over all of it.
float LoudestLevel(const Signal& signal, std::size_t window) {
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        energy += signal[i] * signal[i];
        if (i >= window) energy -= signal[i - window] * signal[i - window];
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

// Above the knee the excess is squeezed by tanh, which starts at slope 1, so there is no kink, and
// flattens out towards the ceiling. A sample of 0.85 becomes about 0.78.
float Limit(float sample) {
    constexpr float kRange = kCeiling - kKnee;
    const float excess = std::abs(sample) - kKnee;
    return excess <= 0 ? sample : std::copysign(kKnee + kRange * std::tanh(excess / kRange), sample);
}

}  // namespace

void SetPeak(Signal& signal, float peak) {
    float largest = 0;
    for (const float sample : signal) largest = std::max(largest, std::abs(sample));
    Rescale(signal, largest, peak);
}

void SetLoudness(Signal& signal, std::size_t window, float decibels) {
    constexpr float kDecibelsPerDecade = 20;
    // -20 decibels is a level of 0.1. Limiting comes after, since the knee is an absolute level,
    // and can leave the result a little quieter than asked.
    Rescale(signal, LoudestLevel(signal, window), std::pow(10.0F, decibels / kDecibelsPerDecade));
    std::ranges::transform(signal, signal.begin(), Limit);
}

}  // namespace brindlecot
