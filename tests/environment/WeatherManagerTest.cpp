/*
 * Runs the clock and the rain on a flat world and checks the hour, the sky's light and the events
 * they send. StartAt begins the world at a given hour, makes it dry and records the sunrise,
 * sunset and rain events in order. The last two tests build a WeatherManager directly from a save
 * instead.
 */
#include "core/EventManager.h"
#include "environment/LightController.h"
#include "environment/WeatherManager.h"
#include "support/GameTest.h"

namespace brindlecot {
namespace {

using testing::ElementsAre;

class WeatherManagerTest : public GameTest {
protected:
    static WeatherManager& Weather() { return *WeatherManager::instance; }
    static int SkyLevel() { return *LightController::instance->GetLightLevel({10, 2}); }

    /// Dry, and staying so.
    void StartAt(float hour) {
        // The hour goes in through the save; tuning and listeners come after StartWorld, because
        // they are attached to the WeatherManager instance of that world.
        SavedList world = FlatWorld();
        world.weatherSave.currentTime = hour;
        StartWorld(std::move(world));
        Weather().tuning = {.chanceOfRain = -1};
        for (const auto name : {Events::kSunRise, Events::kSunSet, Events::kRainChanged}) {
            EventManager::StartListening(name, Weather(), [this, name] { events.push_back(name); });
        }
    }

    std::vector<std::string_view> events;
};

TEST_F(WeatherManagerTest, ADayLastsThreeMinutesAndItsNightIsDark) {
    StartAt(12);
    EXPECT_EQ(SkyLevel(), 15);
    // The hours are not of equal length: 12 to 20 takes 70 of the 180 seconds, where an even clock
    // would take 60.
    Run(69s);
    EXPECT_TRUE(Weather().GetIsDay());
    Run(2s);  // 20:00 begins the night.
    EXPECT_FALSE(Weather().GetIsDay());
    Run(20s);
    EXPECT_EQ(SkyLevel(), LightController::instance->GetBaseLightLevel());
    Run(89s);
    EXPECT_NEAR(Weather().GetCurrentTime(), 12, 0.05);
    EXPECT_THAT(events, ElementsAre("SunSet", "SunRise"));
}

TEST_F(WeatherManagerTest, WakingAtEightBringsTheSunAndItsLightAtOnce) {
    StartAt(23.2f);
    Weather().SetTime(8);
    driver->RunFrames(1);
    EXPECT_THAT(events, ElementsAre("SunRise"));
    EXPECT_EQ(SkyLevel(), 10);
}

TEST_F(WeatherManagerTest, AShowerEndsAfterItsLengthAndIsNotStartedTwice) {
    StartAt(12);
    Weather().tuning = {.chanceOfRain = 1, .minRainLength = 0.25f, .maxRainLength = 0.25f};
    Run(11s);
    EXPECT_TRUE(Weather().IsRaining());
    Weather().StartRaining();
    Run(15s);
    EXPECT_FALSE(Weather().IsRaining());
    EXPECT_EQ(Weather().GetRainIntensity(), 0);
    // One event for the start and one for the end: starting again while it rains sends none.
    EXPECT_THAT(events, ElementsAre("RainChanged", "RainChanged"));
}

TEST_F(WeatherManagerTest, TheHourAndTheRainSurviveAReload) {
    StartAt(21.3f);
    Weather().StartRaining();
    const float intensity = Weather().GetRainIntensity();
    SaveAndReload();
    // Allows 21.3 to 21.4, so the clock may have gone on a little but not back.
    EXPECT_NEAR(Weather().GetCurrentTime(), 21.35f, 0.05f);
    EXPECT_TRUE(Weather().IsRaining());
    EXPECT_NEAR(Weather().GetRainIntensity(), intensity, 1e-6f);
}

TEST(ClockTextTest, NoonIsPmAndMinutesNeverReachSixty) {
    // Minutes are cut, not rounded: 0.995 of an hour is 59.7 and shows as 59. An hour below 0 is
    // read as midnight.
    const std::pair<float, const char*> cases[] = {{13.5f, "1 : 30 PM"},    {0.25f, "12 : 15 AM"},
                                                   {12, "12 : 00 PM"},      {7.995f, "7 : 59 AM"},
                                                   {23.999f, "11 : 59 PM"}, {-5, "12 : 00 AM"}};
    SavedList save = Sandbox::FlatWorld();
    for (const auto& [hour, text] : cases) {
        save.weatherSave.currentTime = hour;
        EXPECT_EQ(WeatherManager(save).CalculateTime(), text);
    }
}

TEST(SavedWeatherTest, ReadsRainBeyondItsRangeAsItsNearestEnd) {
    SavedList save = Sandbox::FlatWorld();
    for (const auto& [saved, read] : {std::pair(7.0f, 1.0f), std::pair(-2.0f, 0.0f)}) {
        save.weatherSave.rainAmount = saved;
        EXPECT_EQ(WeatherManager(save).GetRainIntensity(), read);
    }
}

}  // namespace
}  // namespace brindlecot
