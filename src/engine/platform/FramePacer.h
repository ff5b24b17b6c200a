#pragma once

#include <chrono>

namespace brindlecot {

/// Holds a real-time loop to 60 frames a second.
class FramePacer {
public:
    /// Sleeps until the next frame is due and returns its length in seconds: exactly one sixtieth while the
    /// machine keeps up, so that motion is even, and the time really lost, up to a limit, when it does not.
    double WaitForNextFrame();

private:
    std::chrono::steady_clock::time_point frameStart = std::chrono::steady_clock::now();
};

}  // namespace brindlecot
