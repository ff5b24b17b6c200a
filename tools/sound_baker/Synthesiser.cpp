#include "sound_baker/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "sound_baker/Mastering.h"

namespace brindlecot {
namespace {

constexpr float kHighestHz = 16000;
constexpr float kSixtyDecibels = 6.9F;  // as a natural logarithm
constexpr float kSemitonesPerOctave = 12;

/// One way in which a body rings. Damping is on top of the stroke's own decay.
struct Mode {
    float ratio;
    float gain;
    float damping;
};

const std::map<std::string, std::vector<Mode>> kBodies{
    {"pure", {{1, 1, 0}, {2, 0.08F, 1}}},
    {"wood", {{1, 1, 0}, {1.83F, 0.5F, 0.5F}, {2.76F, 0.5F, 1}, {4.1F, 0.25F, 2}, {5.4F, 0.15F, 3}}},
    {"stone", {{1, 1, 0}, {1.41F, 0.8F, 0.3F}, {1.93F, 0.7F, 0.5F}, {2.67F, 0.5F, 1}, {3.72F, 0.3F, 1.5F}}},
    {"skin", {{1, 1, 0}, {1.59F, 0.5F, 0.6F}, {2.14F, 0.3F, 1}, {2.92F, 0.15F, 2}}},
    {"metal", {{1, 1, 0}, {1.52F, 0.7F, 0}, {2.32F, 0.6F, 0.2F}, {3.43F, 0.4F, 0.5F}, {5.87F, 0.2F, 1}}},
    {"bell", {{1, 1, 0}, {1.003F, 0.3F, 0}, {2, 0.25F, 0.6F}, {4.01F, 0.16F, 2}, {6.27F, 0.05F, 5}}},
};

/// A state-variable filter, which stays stable while its centre moves.
class BandPass {
public:
    float Filter(float input, float hz, float q) {
        const float g = std::tan(kTurn / 2 * std::min(hz, kHighestHz) / kSampleRate);
        const float band = (bandState + g * (input - lowState)) / (1 + g * (g + 1 / q));
        bandState = 2 * band - bandState;
        lowState += 2 * g * band;
        return band;
    }

private:
    float bandState = 0;
    float lowState = 0;
};

/// Calls `sample(frequency factor, progress from 0 to 1)` for every sample of a stroke.
Signal Generate(const Layer& layer, auto sample) {
    Signal signal(ToSamples(layer.attack + layer.decay));
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const float progress = static_cast<float>(i) / static_cast<float>(signal.size());
        signal[i] = sample(std::pow(layer.glide, progress), progress);
    }
    return signal;
}

Signal Ring(const Layer& layer, float hz) {
    const auto body = kBodies.find(layer.source);
    if (body == kBodies.end()) throw std::runtime_error("unknown source \"" + layer.source + '"');
    double phase = 0;
    return Generate(layer, [&](float glide, float progress) {
        phase += kTurn * hz * glide / kSampleRate;
        double sum = 0;
        for (const Mode& mode : body->second) {
            if (hz * glide * mode.ratio > kHighestHz) continue;
            sum += mode.gain * std::exp(-kSixtyDecibels * mode.damping * progress) *
                   std::sin(phase * mode.ratio);
        }
        return static_cast<float>(sum);
    });
}

void ApplyEnvelope(Signal& stroke, const Layer& layer) {
    for (std::size_t i = 0; i < stroke.size(); ++i) {
        const float time = static_cast<float>(i) / kSampleRate;
        stroke[i] *= time < layer.attack ? std::sin(kTurn / 4 * time / layer.attack)
                                         : std::exp(-kSixtyDecibels * (time - layer.attack) / layer.decay);
    }
}

void MixInto(Signal& mix, const Signal& part, std::size_t start, float gain) {
    mix.resize(std::max(mix.size(), start + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i) mix[start + i] += gain * part[i];
}

/// A small room: echoes at unrelated delays that lose their treble at each return.
void AddRoom(Signal& mix, float share) {
    constexpr float kTail = 0.6F;
    constexpr float kTrebleKept = 0.45F;
    Signal dry = mix;
    dry.resize(dry.size() + ToSamples(kTail));
    for (const float seconds : {0.0233F, 0.0297F, 0.0371F, 0.0411F, 0.0437F, 0.0531F}) {
        const std::size_t delay = ToSamples(seconds);
        const float feedback = std::exp(-kSixtyDecibels * seconds / kTail);
        Signal echo(dry.size());
        for (std::size_t i = delay; i < echo.size(); ++i) {
            echo[i] = std::lerp(echo[i - 1], feedback * (dry[i - delay] + echo[i - delay]), kTrebleKept);
        }
        MixInto(mix, echo, 0, share);
    }
}

/// Lays whatever rings on past the end of a loop over its start, which hides the seam.
Signal Wrap(const Signal& mix, float seconds) {
    Signal loop(ToSamples(seconds));
    for (std::size_t i = 0; i < mix.size(); ++i) loop[i % loop.size()] += mix[i];
    return loop;
}

}  // namespace

Signal Synthesiser::Render(const Recipe& recipe) {
    Signal mix;
    for (const Layer& layer : recipe.layers) AddLayer(mix, layer);
    if (recipe.room > 0) AddRoom(mix, recipe.room);
    return recipe.loop > 0 ? Wrap(mix, recipe.loop) : mix;
}

void Synthesiser::AddLayer(Signal& mix, const Layer& layer) {
    constexpr float kSoftestGrain = 0.25F;
    for (std::size_t moment = 0; moment < layer.at.size(); ++moment) {
        const float octaves = layer.notes[moment % layer.notes.size()] / kSemitonesPerOctave;
        for (int grain = 0; grain < layer.grains; ++grain) {
            const float hz = layer.hz * std::exp2(octaves + Between(-layer.spread, layer.spread));
            const float start = layer.at[moment] + (grain == 0 ? 0 : Between(0, layer.span));
            const float gain = layer.gain * (grain == 0 ? 1 : Between(kSoftestGrain, 1));
            MixInto(mix, Stroke(layer, hz), ToSamples(start), gain);
        }
    }
}

// Every stroke peaks at 1, so that a layer's gain means the same whatever its source.
Signal Synthesiser::Stroke(const Layer& layer, float hz) {
    Signal stroke = layer.source == "noise"   ? Noise(layer, hz)
                    : layer.source == "voice" ? Voice(layer, hz)
                                              : Ring(layer, hz);
    ApplyEnvelope(stroke, layer);
    SetPeak(stroke, 1);
    return stroke;
}

Signal Synthesiser::Noise(const Layer& layer, float hz) {
    BandPass first;
    BandPass second;  // One alone lets through enough treble to hiss.
    return Generate(layer, [&](float glide, float /*progress*/) {
        return second.Filter(first.Filter(Between(-1, 1), hz * glide, layer.q), hz * glide, layer.q);
    });
}

// Slightly uneven pulses through fixed resonances: a throat at speaking pitch, a hinge well below it.
Signal Synthesiser::Voice(const Layer& layer, float hz) {
    constexpr float kUnevenness = 0.03F;
    std::vector<BandPass> filters(layer.formants.size());
    float phase = 0;
    float pace = 1;
    return Generate(layer, [&](float glide, float /*progress*/) {
        phase += pace * hz * glide / kSampleRate;
        if (phase >= 1) {
            phase -= 1;
            pace = Between(1 - kUnevenness, 1 + kUnevenness);
        }
        float sum = 0;
        for (std::size_t i = 0; i < filters.size(); ++i) {
            sum += filters[i].Filter(2 * phase - 1, layer.formants[i], layer.q);
        }
        return sum;
    });
}

// The standard distributions differ between libraries; the generator's own numbers do not.
float Synthesiser::Between(float low, float high) {
    return std::lerp(low, high, static_cast<float>(random()) / static_cast<float>(std::mt19937::max()));
}

}  // namespace brindlecot
