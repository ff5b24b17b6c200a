/*
 * Bakes one sound per run: a recipe is synthesised to mono, or a file of raw floats is read as
 * interleaved stereo, and either is brought to its target loudness and written as 16-bit integers.
 * The whole signal is built in memory before Write opens the output, so a recipe that fails to
 * load or render leaves an existing output as it was.
 */
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <string>

#include "sound_baker/Mastering.h"
#include "sound_baker/Synthesiser.h"

namespace brindlecot {
namespace {

constexpr const char* kUsage =
    "usage: sound_baker effect RECIPE.json OUT   synthesises mono sound\n"
    "       sound_baker song MIX OUT             levels raw stereo floats\n"
    "OUT is raw 16-bit sound at 44,100 Hz.\n";

/// An effect is judged by its loudest instant, a song by its loudest phrase; songs sit below the effects.
constexpr float kEffectDecibels = -17;
constexpr float kEffectWindow = 0.1F;
constexpr float kSongDecibels = -22;
constexpr float kSongWindow = 3;

Signal BakeEffect(const std::filesystem::path& file) {
    const Recipe recipe = LoadRecipe(file);
    Signal signal = Synthesiser().Render(recipe);
    // The trim shifts the target in decibels: a trim of 3 aims at -14.
    SetLoudness(signal, ToSamples(kEffectWindow), kEffectDecibels + recipe.trim);
    return signal;
}

Signal BakeSong(const std::filesystem::path& file) {
    Signal signal(std::filesystem::file_size(file) / sizeof(float));
    std::ifstream(file, std::ios::binary)
        .read(reinterpret_cast<char*>(signal.data()), std::ssize(signal) * std::streamsize{sizeof(float)});
    // The window counts floats, and stereo has two for each moment: 3 s is 2 * 132,300 = 264,600.
    SetLoudness(signal, 2 * ToSamples(kSongWindow), kSongDecibels);
    return signal;
}

// Samples must already lie between -1 and 1, which become -32,767 and 32,767; beyond that they do
// not fit 16 bits.
void Write(const Signal& signal, const std::filesystem::path& file) {
    std::vector<std::int16_t> samples;
    samples.reserve(signal.size());
    for (const float sample : signal) {
        samples.push_back(
            static_cast<std::int16_t>(std::lrint(sample * std::numeric_limits<std::int16_t>::max())));
    }
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(samples.data()),
              std::ssize(samples) * std::streamsize{sizeof(samples[0])});
    // Flushing here brings out a failed last write, which the destructor would swallow. A failed
    // open shows up here too, as the stream stays in its failed state.
    if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace
}  // namespace brindlecot

int main(int argc, char** argv) {
    using namespace brindlecot;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() != 3 || (arguments[0] != "effect" && arguments[0] != "song")) {
        std::cerr << kUsage;
        return 2;
    }
    try {
        Write(arguments[0] == "effect" ? BakeEffect(arguments[1]) : BakeSong(arguments[1]), arguments[2]);
    } catch (const std::exception& error) {
        std::cerr << arguments[1] << ": " << error.what() << '\n';
        return 1;
    }
}
