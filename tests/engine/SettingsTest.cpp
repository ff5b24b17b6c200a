/*
 * Checks that settings keep their values and types in a file, survive a damaged file, and are
 * saved when the app is left. A second Settings object built on the same path reads the file
 * afresh, so the tests use one to see what has really been written.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/Engine.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/platform/TemporaryFolder.h"

namespace brindlecot {
namespace {

class SettingsTest : public testing::Test {
protected:
    TemporaryFolder folder;
    std::filesystem::path file = folder.GetPath() / "settings.json";
};

TEST_F(SettingsTest, ValuesKeepTheirTypesAndReachTheDeviceOnlyWithASave) {
    Settings settings(file);
    settings.Set("Whole", 7);
    settings.Set("Volume", -20.0f);
    settings.Set("Text", "\"quoted\" é");
    EXPECT_FALSE(Settings(file).HasKey("Whole"));

    settings.Save();
    const Settings reloaded(file);
    EXPECT_EQ(reloaded.Get("Whole", 0), 7);
    EXPECT_EQ(reloaded.Get("Volume", 0.0f), -20.0f);
    EXPECT_EQ(reloaded.Get<std::string>("Text", ""), "\"quoted\" é");
    // Text asked for as a whole number gives the default instead of a conversion.
    EXPECT_EQ(reloaded.Get("Text", 3), 3);
}

TEST_F(SettingsTest, DamageGivesTheDefaultAndALogLine) {
    // Empty, cut short, not an object, null, and 2 to the power of 32, which a 32-bit int would
    // wrap to 0. The default is 1, so a stray 0 would show.
    for (const char* text :
         {"", "{\"MusicOn\": 0", "[0]", "{\"MusicOn\": null}", "{\"MusicOn\": 4294967296}"}) {
        ASSERT_FALSE(Files::WriteAtomically(file, text));
        Log::Capture log;
        EXPECT_EQ(Settings(file).Get("MusicOn", 1), 1) << text;
        EXPECT_THAT(log.lines, testing::ElementsAre(testing::HasSubstr("damaged"))) << text;
    }
}

TEST(AppSettingsTest, WhatWasSetReachesTheDeviceWhenTheAppGoesAwayLosesFocusOrQuits) {
    const std::pair<const char*, std::function<void(Engine&)>> departures[] = {
        {"away", [](Engine& engine) { engine.NotifyPause(true); }},
        {"focus lost", [](Engine& engine) { engine.NotifyFocus(false); }},
        {"quit", [](Engine& engine) { engine.Quit(); }},
    };
    for (const auto& [departure, leave] : departures) {
        // Declared before the engine, so it is destroyed after it.
        const TemporaryFolder folder;
        EngineConfig config;
        config.KeepEverythingIn(folder.GetPath());
        const std::filesystem::path file = config.settingsFolder / "settings.json";
        Engine engine(config);
        engine.GetSettings().Set("GuidePressed", 1);
        // Gaining focus must not save.
        engine.NotifyFocus(true);
        EXPECT_FALSE(Settings(file).HasKey("GuidePressed")) << departure;

        leave(engine);
        // The engine still exists here, so the saving can't be left to its destructor.
        EXPECT_EQ(Settings(file).Get("GuidePressed", 0), 1) << departure;
    }
}

}  // namespace
}  // namespace brindlecot
