#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <random>

namespace brindlecot {

/// Chance for tests that play at random. The draws follow from the seed alone, so that a failing run can be
/// played again.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : engine(seed) {}

    /// From 0 up to, but not including, the limit.
    int Below(std::size_t limit) { return static_cast<int>(engine() % limit); }

    /// From the low end up to, but not including, the high one.
    double Between(double low, double high) { return std::uniform_real_distribution(low, high)(engine); }

    /// Any 32 bits, each pattern as likely as any other.
    std::uint32_t Bits() { return engine(); }

    /// One element of a range that is not empty.
    template <class Range>
    auto& Pick(Range& range) {
        return range[static_cast<std::size_t>(Below(std::size(range)))];
    }

private:
    std::mt19937 engine;
};

}  // namespace brindlecot
