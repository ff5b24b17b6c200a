#include "save/WorldFiles.h"
#include "support/DeviceTest.h"
#include "support/ScreenCheck.h"

namespace brindlecot {
namespace {

class MenuLayoutTest : public DeviceTest {};

TEST_P(MenuLayoutTest, EveryScreenFromLaunchToLoadingIsWholeAndFitsAFinger) {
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

INSTANTIATE_TEST_SUITE_P(Devices, MenuLayoutTest, testing::ValuesIn(EveryDevice()), NameDevice);

}  // namespace
}  // namespace brindlecot
