/*
 * Walks through the screens from launch to loading on each device of the list and looks for layout
 * faults after every tap. A second test compares the edges of the option switches, which are
 * mirrored in Arabic. The device, with its language, is the test parameter.
 */
#include "save/WorldFiles.h"
#include "support/DeviceTest.h"
#include "support/ScreenCheck.h"

namespace brindlecot {
namespace {

class MenuLayoutTest : public DeviceTest {};

TEST_P(MenuLayoutTest, EveryScreenFromLaunchToLoadingIsWholeAndFitsAFinger) {
    // The names strain the world list in different ways: a short one, one of 32 wide letters, and
    // one with symbols outside the usual alphabets. "Home" is also the world that later taps refer
    // to.
    ASSERT_TRUE(WorldFiles::Save("Home", SavedList::NewWorld(false)));
    ASSERT_TRUE(WorldFiles::Save(std::string(32, 'W'), SavedList::NewWorld(true)));
    ASSERT_TRUE(WorldFiles::Save("Camp \U0001F332\u2600", SavedList::NewWorld(false)));

    // This is one continuous walk, in which a tap depends on the screen that earlier ones opened,
    // so the order matters. The consent dialog is accepted twice: at launch, and again after
    // info.consent has reopened it.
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

// The help button goes at the end where the switch's name begins, so that every switch stays in line.
TEST_P(MenuLayoutTest, TheOptionsSwitchesLineUpWithTheHelpButtonBesideItsName) {
    driver->ReachMenu();
    Tap("menu.options");
    Run(0.2s);
    const auto rectOf = [](const char* id) { return GetEngine().GetWidgets().Find(id)->GetRect(); };
    const Rect above = rectOf("options.auto_jump");
    const Rect dropping = rectOf("options.drop_items");
    const Rect help = rectOf("options.drop_items_help");
    // Arabic runs from right to left, so the name begins at the right. The switches then share
    // their left edge, and the help button lies beyond the right one.
    if (GetParam().language == "ar") {
        EXPECT_FLOAT_EQ(dropping.x, above.x);
        EXPECT_GE(help.x, dropping.Max().x);
    } else {
        // In the other languages the right edges agree, and the help button ends before the switch
        // begins at the left.
        EXPECT_FLOAT_EQ(dropping.Max().x, above.Max().x);
        EXPECT_LE(help.Max().x, dropping.x);
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, MenuLayoutTest, testing::ValuesIn(EveryDevice()), NameDevice);

}  // namespace
}  // namespace brindlecot
