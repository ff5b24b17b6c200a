/*
 * Decodes the packaged sounds and holds them to limits for channels, peak and loudness. Measure
 * reads a file to its end in stretches of equal length and gives the highest peak and a level for
 * each stretch, from which the tests take the loudest or the quietest.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/audio/VorbisReader.h"
#include "engine/platform/Resources.h"

namespace brindlecot {
namespace {

// Puts 16-bit samples on a scale where 1 is the loudest possible.
constexpr double kFullScale = 32768;

struct Measurement {
    double peak = 0;
    std::vector<double> levels;  ///< Decibels, for each stretch in turn.
};

Measurement Measure(VorbisReader& reader, double stretchSeconds) {
    const int frames = static_cast<int>(stretchSeconds * reader.GetSampleRate());
    Measurement result;
    for (auto samples = reader.Read(frames); !samples.empty(); samples = reader.Read(frames)) {
        double energy = 0;
        for (const double sample : samples) {
            result.peak = std::max(result.peak, std::abs(sample) / kFullScale);
            energy += sample * sample;
        }
        // The root mean square in decibels below full scale. The sum is divided by a full stretch
        // even if the last one is shorter, so that one reads too low. Pure silence gives minus
        // infinity.
        result.levels.push_back(20 *
                                std::log10(std::sqrt(energy / frames / reader.GetChannels()) / kFullScale));
    }
    return result;
}

TEST(PackagedSoundsTest, EffectsAreMonoUnclippedAndAtAnEvenLevel) {
    const auto files = Resources::List("sounds");
    // With no files the loop would check nothing and the test would pass.
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        SCOPED_TRACE(file);
        VorbisReader reader(Resources::GetRoot() / file);
        EXPECT_EQ(reader.GetChannels(), 1) << "only mono sound can be given a position";
        const auto [peak, levels] = Measure(reader, 0.1);
        EXPECT_LT(peak, 0.98);
        EXPECT_NEAR(std::ranges::max(levels), -20.5, 5);
    }
}

TEST(PackagedSoundsTest, SongsAreLongUnclippedEvenAndWithoutGaps) {
    const auto files = Resources::List("sounds/music");
    ASSERT_GE(files.size(), 4U);
    for (const auto& file : files) {
        SCOPED_TRACE(file);
        VorbisReader reader(Resources::GetRoot() / file);
        ASSERT_GE(reader.GetLength(), 90);
        const auto [peak, levels] = Measure(reader, 3);
        EXPECT_LT(peak, 0.98);
        EXPECT_NEAR(std::ranges::max(levels), -22, 1.5);
        // Only the first 90 / 3 = 30 stretches count, so a quiet ending is allowed. The length
        // asserted above makes sure that they are all full.
        EXPECT_GT(std::ranges::min(levels | std::views::take(90 / 3)), -38);
    }
}

}  // namespace
}  // namespace brindlecot
