#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "save/SaveParticipants.h"

namespace brindlecot {

class RainEffect;
class Sky;

/// The 24-hour clock and the rain, with the sky that shows them. At each full hour it hands the sky's
/// strength to the lighting, rolls for rain, and raises "SunRise" or "SunSet" when day begins or ends.
class WeatherManager final : public Component, public Singleton<WeatherManager>, public ISaveContributor {
public:
    struct Tuning {
        /// Hours a second from 06:00 to 18:00; the other hours pass twice as fast.
        float daySpeedMultiplier = 0.1f;
        float startTime = 12;
        /// At each full hour.
        float chanceOfRain = 0.1f;
        /// In minutes.
        float minRainLength = 1;
        float maxRainLength = 10;
    };

    /// The hour is right from the start; a saved shower resumes at the first frame.
    explicit WeatherManager(const SavedList& save);

    /// In hours, from 0 up to 24.
    float GetCurrentTime() const { return currentTime; }
    /// The next frame sees the new hour.
    void SetTime(int time) { currentTime = static_cast<float>(time); }
    /// From 06:00 up to 20:00.
    bool GetIsDay() const;
    /// The clock's text, such as "1 : 30 PM".
    std::string CalculateTime() const;
    /// What that text is made of, which changes a game minute at a time.
    struct ClockReading {
        int hour = 0;
        int minute = 0;

        bool operator==(const ClockReading&) const = default;
    };
    ClockReading ReadClock() const;
    /// Hands the sky's strength to the lighting now.
    void LightingUpdate() const;

    /// Each raises "RainChanged", unless the weather already is as asked.
    void StartRaining();
    void StopRaining();
    bool IsRaining() const { return raining; }
    /// 0 to 1; 0 when dry.
    float GetRainIntensity() const { return rainIntensity; }
    /// The whole length of the current shower, in seconds.
    float GetRainLength() const { return rainLength; }

    void ContributeTo(SavedList& save) override;

    Tuning tuning;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void BeginHour(int newHour);
    void AnnounceRain();
    void ShowTime();

    float currentTime;
    float rainIntensity = 0;
    /// The whole hour last seen; 24 for one frame at midnight.
    int hour;
    /// 0 at midnight to 1 at noon, as of the end of the last frame.
    float lightStrength;
    float rainLength = 0;
    bool raining = false;
    Handle<RainEffect> rainScript;
    Handle<Sky> sky;
};

}  // namespace brindlecot
