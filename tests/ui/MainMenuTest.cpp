#include "core/EventManager.h"
#include "core/StoredSettings.h"
#include "player/Player.h"
#include "player/body/PlayerMovement.h"
#include "support/MenuTest.h"
#include "ui/hud/UIManager.h"
#include "ui/menu/LoadingScreen.h"

namespace brindlecot {
namespace {

class MainMenuTest : public MenuTest {
protected:
    MainMenuTest() { driver->ReachMenu(); }

    // A restart alone ends at the first screen, so the way to the menu is walked again. What a
    // test reads afterwards comes from storage and not from the panel it left.
    void RestartAtMenu() {
        Restart();
        driver->ReachMenu();
    }
};

/// Fluids that settle when the test says so.
class HeldFluids final : public Component, public ILiquidFlow {
public:
    void RemoveFluid(Site /*site*/) override {}
    LiquidType IsSourceBlock(Site /*site*/) const override { return LiquidType::NONE; }
    // The loading screen waits while this is true. The other overrides do nothing and report no
    // liquid anywhere.
    bool IsSettingUp() const override { return settingUp; }

    bool settingUp = true;

private:
    // The object is created in the persistent scene and so outlives the change to the tutorial.
    // The scene-loaded call is its chance to take the place of the new world's fluids.
    void OnCreate() override { Request(Call::SceneLoaded); }
    void OnSceneLoaded(Scene& /*scene*/) override { GetWorld().links.liquids = *this; }
};

TEST_F(MainMenuTest, TheOptionsAreAllWrittenWhenTheirPanelClosesAndNotBefore) {
    // The fading is applied to the slider's parent, so the alpha is read there and not on the
    // slider itself.
    const auto musicVolumeFaded = [] {
        return GetEngine().GetWidgets().Find("options.music_volume")->GetParent()->GetAlpha() < 1;
    };
    Tap("menu.options");
    EXPECT_TRUE(IsSwitchedOn("options.music"));
    EXPECT_FALSE(musicVolumeFaded());
    EXPECT_FALSE(IsSwitchedOn("options.auto_jump"));
    Tap("options.music");
    EXPECT_TRUE(musicVolumeFaded());
    Tap("options.effects_volume");
    // The switch has already changed on screen, but no key may exist until the panel closes.
    EXPECT_FALSE(StoredSettings::kMusicOn.Exists());

    Tap("options.close");
    RestartAtMenu();
    // None of these settings was touched. They are present because closing the panel writes all of
    // them, not just the changed ones.
    for (const char* key : {"EffectsOn", "VibrationOn", "LightingOn", "AutoJump", "Volume"}) {
        EXPECT_TRUE(GetEngine().GetSettings().HasKey(key)) << key;
    }
    // The tap on the slider set this value; one unit of slack allows for where exactly the finger
    // lands.
    EXPECT_NEAR(StoredSettings::kEffectsVolume.Get(), -20, 1);
    Tap("menu.options");
    EXPECT_FALSE(IsSwitchedOn("options.music"));
    EXPECT_TRUE(musicVolumeFaded());
}

// The panel reads auto-jump as off when nothing is stored, and a world as on: the panel closed before any
// world was entered stores every setting as shown, so that worlds then start without auto-jump.
TEST_F(MainMenuTest, AutoJumpIsOnInWorldsUnlessTheOptionsWereClosedBeforeTheFirst) {
    for (const bool closedFirst : {false, true}) {
        InstallOnDeviceIn("en");
        driver->ReachMenu();
        if (closedFirst) {
            Tap("menu.options");
            Tap("options.close");
            for (const char* key : {"MusicOn", "EffectsOn", "VibrationOn", "LightingOn", "AutoJump", "Volume",
                                    "EffectsVolume"}) {
                EXPECT_TRUE(GetEngine().GetSettings().HasKey(key)) << key;
            }
        }
        Tap("menu.tutorial");
        ASSERT_TRUE(driver->WaitUntil([this] { return !IsShown("loading"); }, 10));
        EXPECT_EQ(Player::instance->GetMovement().autoJump, !closedFirst) << closedFirst;
        EXPECT_TRUE(StoredSettings::kVibrationOn.IsOn()) << closedFirst;

        UIManager::MainMenu();
        Run(0.2s);
        Tap("menu.options");
        // With the panel not closed first, it now shows auto-jump as on. As it would read off with
        // nothing stored, entering the world must have stored the choice.
        EXPECT_EQ(IsSwitchedOn("options.auto_jump"), !closedFirst) << closedFirst;
    }
}

TEST_F(MainMenuTest, DroppingItemsIsNormalisedAtTheStartAndStoredAtOnce) {
    // 7 is neither of the switch's two values, and the next start turns it into 0. It has to be
    // saved first, or the restart would not meet it.
    StoredSettings::kDropAllItems.Set(7);
    StoredSettings::Save();
    RestartAtMenu();
    EXPECT_EQ(StoredSettings::kDropAllItems.Get(), 0);

    Tap("menu.options");
    // One tap turns 0 into 1. The app is restarted with the panel still open, so the value can
    // only survive if the tap itself stored it.
    Tap("options.drop_items");
    RestartAtMenu();
    EXPECT_EQ(StoredSettings::kDropAllItems.Get(), 1);
}

TEST_F(MainMenuTest, ChoosingALanguageStoresItAndDrawsANewTip) {
    Tap("menu.options");
    std::set<std::string> tips;
    for (int time = 0; time < 60; ++time) {
        // The event alone draws a new tip, without any change of language. Over 60 draws more than
        // eight different tips must turn up.
        EventManager::TriggerEvent(Events::kLanguageChanged);
        Tap("options.close");
        tips.insert(TextOf("menu.tip"));
        Tap("menu.options");
    }
    EXPECT_GT(tips.size(), 8);
    EXPECT_FALSE(tips.contains("Localized text not found"));

    Tap("options.language");
    Tap("options.language.7");
    RestartAtMenu();
    EXPECT_EQ(StoredSettings::kLanguageInt.Get(), 7);
}

TEST_F(MainMenuTest, TheServicesScreensOpenOnlyWhileSignedIn) {
    constexpr const char* kScreens[] = {"achievements", "leaderboards"};
    for (const std::string screen : kScreens) {
        Tap("menu." + screen);
        EXPECT_TRUE(IsShown(screen)) << screen;
        Tap(screen + ".close");
    }
    GetServices().GetGameService().SignOut();
    for (const std::string screen : kScreens) {
        Tap("menu." + screen);
        EXPECT_FALSE(IsShown(screen)) << screen;
        // After signing out the button is still there to be found, but it no longer takes touches.
        EXPECT_FALSE(GetEngine().GetWidgets().Find("menu." + screen)->IsTouchable()) << screen;
    }
}

TEST_F(MainMenuTest, ANewMessageReplacesTheShownOneAndGetsItsOwnThreeSeconds) {
    SendMessage("link.failed");
    EXPECT_EQ(TextOf("message"), "The link could not be opened");
    // The second message appears at 2 seconds and is still up at 4.9, past the 3 seconds at which
    // the first would have ended. By 5.1 it is gone. Its tags are kept as plain text.
    Run(2s);
    SendMessage("<b>No key</b>");
    Run(2.9s);
    EXPECT_EQ(TextOf("message"), "<b>No key</b>");
    Run(0.2s);
    EXPECT_FALSE(IsShown("message"));
}

TEST_F(MainMenuTest, TheSocialWebPageIsTriedAfterASecondUnlessTheAppWasLeft) {
    // The web page is made to fail so that the error message shows when it was tried.
    Faults().Fail(ServiceCall::OpenLink);
    Tap("menu.social");
    // Leaving the app within the second cancels the attempt, so even 1.5 seconds later no message
    // has come.
    GetEngine().NotifyPause(true);
    Run(1.5s);
    EXPECT_FALSE(IsShown("message"));

    GetEngine().NotifyPause(false);
    Tap("menu.social");
    // Looks on both sides of the second: nothing yet at 0.8, the failure at 1.2.
    Run(0.8s);
    EXPECT_FALSE(IsShown("message"));
    Run(0.4s);
    EXPECT_EQ(TextOf("message"), "The link could not be opened");
}

TEST_F(MainMenuTest, TheLoadingScreenStaysUntilTheFluidsHaveSettled) {
    auto& fluids = GetEngine().GetScenes().GetPersistentScene().CreateWith<HeldFluids>("Fluids");
    Tap("menu.tutorial");
    EXPECT_EQ(TextOf("loading.status"), "Loading the world...");
    // Two seconds are enough for everything but the fluids, so the progress stands at 95% and the
    // status names what it waits for.
    Run(2s);
    EXPECT_EQ(TextOf("loading.status"), "Settling fluids...");
    EXPECT_EQ(TextOf("loading.progress"), "95% Loaded...");

    fluids.settingUp = false;
    // Once the fluids have settled, two frames must be enough to enter the world.
    driver->RunFrames(2);
    EXPECT_EQ(ActiveScene(), Scenes::kTutorial);
}

// Until then a world's cables would show unjoined and its chests would not open.
TEST_F(MainMenuTest, TheLoadingScreenStaysUntilTheBlocksAreSetUp) {
    constexpr Site kChest{{45, 5}};
    Tap("menu.tutorial");
    ASSERT_TRUE(driver->WaitUntil([this] { return !IsShown("loading"); }, 10));
    const Tile* chest = GetWorld().GetTile(kChest);
    ASSERT_NE(chest, nullptr);
    // The tile alone is not enough: its behaviour must already be attached by the time the loading
    // screen has gone.
    EXPECT_NE(chest->behaviour, nullptr);
}

TEST(LoadingScreenTest, RoundsItsShareToOnePlaceHalfToEven) {
    // 0.8125 is exact in binary and gives 81.25, a true tie. Half to even yields 81.2, where
    // rounding half up would give 81.3.
    EXPECT_EQ(LoadingScreen::ToPercent(0.8125f), 81.2);
}

}  // namespace
}  // namespace brindlecot
