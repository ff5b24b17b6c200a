/*
 * Advances the game clock frame by frame and derives the light, the rain and the sky from it.
 * OnFrame moves the time, calls BeginHour when the whole hour differs from the last one seen, then
 * refreshes the light strength and the sky. BeginHour is where lighting, the rain roll and the day
 * events happen, so SetTime only takes effect there on the next frame. Rain runs on a timer, and
 * StartRaining and StopRaining both report through AnnounceRain.
 */
#include "environment/WeatherManager.h"

#include "core/EventManager.h"
#include "engine/Engine.h"
#include "engine/graphics/RainEffect.h"
#include "environment/LightController.h"
#include "environment/Sky.h"
#include "save/GameManager.h"

namespace brindlecot {
namespace {

constexpr std::string_view kStopRaining = "StopRaining";
constexpr float kHoursInDay = 24;
constexpr int kNoon = 12;
constexpr int kSunRiseHour = 6;
constexpr int kSunSetHour = 20;
constexpr int kFastHoursFrom = 18;
constexpr int kMinutesInHour = 60;
constexpr float kSecondsInMinute = 60;
constexpr Colour kRainColour = Colour::Hex(0xe4f3ff, 0.7f);

// Rises in a straight line to noon and falls again after it: 6 gives 6/12 = 0.5, and 18 gives (24
// - 18)/12 = 0.5.
float LightStrengthAt(float time) {
    return (time <= kNoon ? time : kHoursInDay - time) / kNoon;
}

// Wraps 24.5 to 0.5. Negative, infinite and NaN times become 0, so a damaged save still yields a
// valid hour.
float WithinDay(float time) {
    return time > 0 && std::isfinite(time) ? std::fmod(time, kHoursInDay) : 0;
}

}  // namespace

// The members initialise in the order of their declaration: tuning comes before currentTime, and
// hour and lightStrength are computed from currentTime after it. Reordering the fields would make
// them read unset values.
WeatherManager::WeatherManager(const SavedList& save)
    : Singleton(this),
      currentTime(save.WasSaved() ? WithinDay(save.weatherSave.currentTime) : tuning.startTime),
      rainIntensity(save.WasSaved() ? std::clamp(save.weatherSave.rainAmount, 0.0f, 1.0f) : 0),
      hour(static_cast<int>(currentTime)),
      lightStrength(LightStrengthAt(currentTime)) {}

bool WeatherManager::GetIsDay() const {
    return hour >= kSunRiseHour && hour < kSunSetHour;
}

WeatherManager::ClockReading WeatherManager::ReadClock() const {
    const auto minutes =
        static_cast<int>(std::lround((currentTime - std::floor(currentTime)) * kMinutesInHour));
    // A minute that rounds up to 60 shows 59, so that the hour stays the one that the clock names.
    return {static_cast<int>(currentTime), std::min(minutes, kMinutesInHour - 1)};
}

std::string WeatherManager::CalculateTime() const {
    const auto [readHour, minute] = ReadClock();
    // As a clock reads: noon is 12 PM.
    return fmt::format("{} : {:02} {}", readHour % kNoon == 0 ? kNoon : readHour % kNoon, minute,
                       readHour < kNoon ? "AM" : "PM");
}

void WeatherManager::LightingUpdate() const {
    LightController::instance->UpdateRawLightLevel(lightStrength);
    LightController::instance->CallUpdate();
}

void WeatherManager::StartRaining() {
    if (raining) return;
    Random& random = GetEngine().GetRandom();
    // An intensity above 0 here comes from the save and is kept; 0 means a new shower, which draws
    // its own. The length is not saved, so a resumed shower gets a fresh one.
    if (rainIntensity == 0) rainIntensity = random.Range(0.0f, 1.0f);
    raining = true;
    rainLength = random.Range(tuning.minRainLength, tuning.maxRainLength) * kSecondsInMinute;
    StartTimer(kStopRaining, rainLength, [this] { StopRaining(); });
    AnnounceRain();
}

void WeatherManager::StopRaining() {
    if (!raining) return;
    CancelTimer(kStopRaining);
    // Back to 0 so that the next shower draws anew and a save made now loads as dry.
    rainIntensity = 0;
    raining = false;
    AnnounceRain();
}

void WeatherManager::ContributeTo(SavedList& save) {
    save.weatherSave = {currentTime, rainIntensity};
}

void WeatherManager::OnCreate() {
    sky = GetObject().AddComponent<Sky>();
    rainScript = GetObject().AddComponent<RainEffect>();
    rainScript->SetSortingLayer(SortingLayer::FrontEffects);
    rainScript->SetShelterTest([](Cell cell) { return LightController::instance->IsCovered(cell); });
    ShowTime();
    if (GameManager::instance) GameManager::instance->AddContributor(*this);
    Request(Call::FirstFrame);
    Request(Call::Frame);
}

void WeatherManager::OnFirstFrame() {
    if (rainIntensity > 0) StartRaining();
    LightingUpdate();
}

void WeatherManager::OnFrame() {
    const bool isSlow = currentTime > kSunRiseHour && currentTime < kFastHoursFrom;
    // At the default 0.1 the twelve slow hours take 120 seconds and the twelve fast ones 60, so a
    // whole day lasts about three minutes.
    currentTime += GetEngine().GetClock().GetDelta() * tuning.daySpeedMultiplier * (isSlow ? 1.0f : 2.0f);
    // Taken before the wrap: going from 23.99 to 24.01 gives 24, which BeginHour accepts as the
    // hour after 23 and not as a leap.
    const int newHour = static_cast<int>(currentTime);
    currentTime = WithinDay(currentTime);
    if (newHour != hour) BeginHour(newHour);
    lightStrength = LightStrengthAt(currentTime);
    ShowTime();
}

void WeatherManager::BeginHour(int newHour) {
    // After a leap, as out of bed, the last frame's strength would leave the morning dark for an hour.
    if (newHour != hour + 1) lightStrength = LightStrengthAt(currentTime);
    // GetIsDay reads `hour`, so the old answer must be taken before the assignment. A leap from
    // night to night, such as 21 to 5, raises no event.
    const bool wasDay = GetIsDay();
    hour = newHour;
    LightingUpdate();
    if (GetEngine().GetRandom().Range(0.0f, 1.0f) <= tuning.chanceOfRain) StartRaining();
    if (GetIsDay() != wasDay) EventManager::TriggerEvent(GetIsDay() ? Events::kSunRise : Events::kSunSet);
}

void WeatherManager::AnnounceRain() {
    rainScript->SetIntensity(rainIntensity);
    EventManager::TriggerEvent(Events::kRainChanged);
}

void WeatherManager::ShowTime() {
    sky->SetTime(currentTime);
    sky->SetOvercast(rainScript->GetHeaviness());
    rainScript->SetColour(kRainColour * LightTint(lightStrength));
}

}  // namespace brindlecot
