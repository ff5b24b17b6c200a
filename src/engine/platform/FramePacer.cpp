#include "engine/platform/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "engine/scene/Clock.h"

namespace brindlecot {

namespace {

using Seconds = std::chrono::duration<double>;

constexpr auto kFrame = std::chrono::duration_cast<std::chrono::nanoseconds>(Seconds(Clock::kFrameLength));

// After a longer stall the game carries on from where it was, and does not rush to catch up.
constexpr double kLongestFrame = 0.1;

}  // namespace

double FramePacer::WaitForNextFrame() {
    const auto now = std::chrono::steady_clock::now();
    if (now - frameStart > 2 * kFrame)
        return std::min(Seconds(now - std::exchange(frameStart, now)).count(), kLongestFrame);

    frameStart += kFrame;
    std::this_thread::sleep_until(frameStart);
    return Clock::kFrameLength;
}

}  // namespace brindlecot
