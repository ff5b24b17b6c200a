#pragma once

#include <cstdint>

namespace brindlecot {

/// Game time, which the time scale slows or stops, and unscaled time, which always runs. All in seconds.
class Clock {
public:
    static constexpr double kFrameLength = 1.0 / 60;
    static constexpr double kStepLength = 0.02;

    /// Absorbs the rounding of summed frame lengths, so that twelve frames are 0.2 s.
    static constexpr double kTolerance = 1e-7;

    double GetTime() const { return time; }
    double GetUnscaledTime() const { return unscaledTime; }
    float GetDelta() const { return delta; }
    float GetUnscaledDelta() const { return unscaledDelta; }
    std::uint64_t GetFrameCount() const { return frameCount; }

    /// 0 while a hold lasts, else the scale last set.
    float GetTimeScale() const { return holds > 0 ? 0 : timeScale; }
    /// Takes effect once no hold is left, so that a pause and an overlay can come and go in any order.
    void SetTimeScale(float scale) { timeScale = scale; }

    /// Game time stands still until each hold has been released.
    void Hold() { ++holds; }
    void Release() { --holds; }

    /// How far this frame lies between the last physics step (0) and the next (1).
    float GetStepFraction() const;

    void BeginFrame(double seconds);

    /// True once for each physics step that has come due.
    bool TakeStep();

private:
    double time = 0;
    double unscaledTime = 0;
    double unsteppedTime = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float timeScale = 1;
    int holds = 0;
    std::uint64_t frameCount = 0;
};

}  // namespace brindlecot
