#pragma once

#include <algorithm>

#include "engine/audio/Audio.h"
#include "support/EngineTest.h"

namespace brindlecot {

/// An engine that can be listened to, once the test has opened the loopback output.
class SoundTest : public EngineTest {
protected:
    /// The mean level in each ear.
    struct Level {
        float left = 0;
        float right = 0;
    };

    static constexpr float kAudible = 0.003F;

    /// Runs the engine and the mix side by side.
    Level Listen(std::chrono::duration<double> time) {
        Level energy;
        float frames = 0;
        for (double heard = 0; heard < time.count(); heard += Clock::kFrameLength) {
            engine.RunFrame();
            const auto samples = audio.ReadLoopback(Clock::kFrameLength);
            for (std::size_t i = 0; i < samples.size(); i += 2, ++frames) {
                energy.left += samples[i] * samples[i];
                energy.right += samples[i + 1] * samples[i + 1];
            }
        }
        return {std::sqrt(energy.left / frames), std::sqrt(energy.right / frames)};
    }

    /// Nothing is heard in either ear, once the device has had a moment to fade out.
    bool IsSilent() {
        Listen(100ms);
        const Level level = Listen(500ms);
        return std::max(level.left, level.right) < kAudible / 100;
    }

    Audio& audio = engine.GetAudio();
};

}  // namespace brindlecot
