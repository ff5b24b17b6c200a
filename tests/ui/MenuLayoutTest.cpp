#include "core/text/Languages.h"
#include "save/WorldFiles.h"
#include "support/MenuTest.h"
#include "support/ScreenCheck.h"

namespace brindlecot {
namespace {

struct Device {
    std::string language;
    int width = 1280;
    int height = 720;
};

std::vector<Device> EveryDevice() {
    std::vector<Device> devices{{"de", 1024, 768}, {"de", 1680, 720}};
    for (const Language& language : kLanguages) devices.push_back({std::string(language.deviceCode)});
    return devices;
}

class MenuLayoutTest : public MenuTest, public testing::WithParamInterface<Device> {};

TEST_P(MenuLayoutTest, EveryScreenFromLaunchToLoadingIsWholeAndFitsAFinger) {
    driver.reset();
    std::filesystem::remove_all(config.settingsFolder);
    config.language = GetParam().language;
    config.width = GetParam().width;
    config.height = GetParam().height;
    Restart();
    ASSERT_TRUE(WorldFiles::Save("Home", SavedList::NewWorld(false)));
    ASSERT_TRUE(WorldFiles::Save(std::string(32, 'W'), SavedList::NewWorld(true)));

    for (const char* id : {"launch.privacy",
                           "launch.play",
                           "consent_ads",
                           "consent_analytics",
                           "consent.accept",
                           "menu.options",
                           "options.drop_items_help",
                           "options.language",
                           "options.close",
                           "options.close",
                           "menu.info",
                           "info.consent",
                           "consent.accept",
                           "alert.ok",
                           "info.close",
                           "menu.achievements",
                           "achievements.close",
                           "menu.leaderboards",
                           "leaderboards.close",
                           "menu.play",
                           "worlds.delete.Home",
                           "delete.cancel",
                           "worlds.new",
                           "create.confirm",
                           "create.close",
                           "worlds.pull"}) {
        Tap(id);
        Run(0.2s);
        EXPECT_THAT(FindScreenFaults(), testing::IsEmpty()) << "after " << id;
    }
    Run(2s);
    Tap("worlds.play.Home");
    EXPECT_TRUE(IsShown("loading"));
    EXPECT_THAT(FindScreenFaults(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Devices, MenuLayoutTest, testing::ValuesIn(EveryDevice()), [](const auto& test) {
    return fmt::format("{}_{}x{}", test.param.language, test.param.width, test.param.height);
});

}  // namespace
}  // namespace brindlecot
