/*
 * Sums frame times and deals scaled time out in fixed physics steps.
 */
#include "engine/scene/Clock.h"

#include <algorithm>

namespace brindlecot {

float Clock::GetStepFraction() const {
    return static_cast<float>(std::clamp(unsteppedTime / kStepLength, 0.0, 1.0));
}

void Clock::BeginFrame(double seconds) {
    const double scaled = seconds * GetTimeScale();
    time += scaled;
    unsteppedTime += scaled;
    unscaledTime += seconds;
    delta = static_cast<float>(scaled);
    unscaledDelta = static_cast<float>(seconds);
    ++frameCount;
}

bool Clock::TakeStep() {
    // Two frames of 1/60 s make 0.0333: one step is taken and 0.0133 carries over. The tolerance
    // can leave a remainder just below 0, which GetStepFraction clamps.
    if (unsteppedTime + kTolerance < kStepLength) return false;
    unsteppedTime -= kStepLength;
    return true;
}

}  // namespace brindlecot
