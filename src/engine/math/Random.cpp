/*
 * Draws every number from one 64-bit state that Next advances, so the seed and the order of calls
 * fix the whole sequence.
 */
#include "engine/math/Random.h"

#include <cmath>

namespace brindlecot {

int Random::Range(int min, int max) {
    // An empty range draws nothing and leaves the sequence where it was.
    if (max <= min) return min;
    // Worked out in 64 bits, since the distance from the lowest int to the highest does not fit an
    // int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Range(float min, float max) {
    return std::lerp(min, max, static_cast<float>(Unit()));
}

double Random::Unit() {
    // Keeps the top 53 bits, as many as a double holds exactly, so the largest result is 1 -
    // 2^-53.
    return static_cast<double>(Next() >> 11) * 0x1p-53;
}

// SplitMix64: neighbouring seeds give unrelated sequences.
std::uint64_t Random::Next() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

}  // namespace brindlecot
