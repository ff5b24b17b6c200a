#pragma once

#include <algorithm>
#include <vector>

#include "engine/math/Colour.h"
#include "engine/math/Vec2.h"

namespace brindlecot {

/// Slow at both ends; `t` is clamped to 0..1.
constexpr float SmoothStep(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

/// How a curve passes from one key to the next.
enum class Easing { Linear, Smooth, Step };

/// A value that changes through keys, and stays level before the first and after the last.
template <class T>
struct Curve {
    struct Key {
        float position = 0;
        T value{};
    };

    /// At least one, in rising order of position.
    std::vector<Key> keys;
    Easing easing = Easing::Linear;

    T Evaluate(float position) const {
        const auto next = std::ranges::upper_bound(keys, position, {}, &Key::position);
        if (next == keys.begin()) return next->value;
        const Key& previous = *std::prev(next);
        if (next == keys.end() || easing == Easing::Step) return previous.value;
        const float t = (position - previous.position) / (next->position - previous.position);
        return Lerp(previous.value, next->value, easing == Easing::Smooth ? SmoothStep(t) : t);
    }
};

using Gradient = Curve<Colour>;

}  // namespace brindlecot
