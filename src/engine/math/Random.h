#pragma once

#include <cstdint>

namespace brindlecot {

/// A seeded generator that gives the same numbers with every compiler and standard library.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state(seed) {}

    /// From `min` to `max` - 1; `min` when that range is empty.
    int Range(int min, int max);

    /// From `min` up to `max`, which comes back only by rounding.
    float Range(float min, float max);

    /// From 0 up to, but not including, 1.
    double Unit();

private:
    std::uint64_t Next();

    std::uint64_t state;
};

}  // namespace brindlecot
