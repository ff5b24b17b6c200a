#pragma once

#include <random>

#include "sound_baker/Recipe.h"
#include "sound_baker/Signal.h"

namespace brindlecot {

/// Turns a recipe into mono samples at no particular level. The same recipe always gives the same samples.
class Synthesiser {
public:
    [[nodiscard]] Signal Render(const Recipe& recipe);

private:
    void AddLayer(Signal& mix, const Layer& layer);
    [[nodiscard]] Signal Stroke(const Layer& layer, float hz);
    [[nodiscard]] Signal Noise(const Layer& layer, float hz);
    [[nodiscard]] Signal Voice(const Layer& layer, float hz);
    [[nodiscard]] float Between(float low, float high);

    std::mt19937 random;
};

}  // namespace brindlecot
