/*
 * Opens the pause menu over a real flat world and checks its buttons, its options and what happens
 * when the world cannot be saved. The actions handed to the menu and the events it raises are
 * written to one list, so a test can compare both what happened and in which order. The save event
 * also triggers a real save, which lets the tests look at files on disk.
 */
#include "core/EventManager.h"
#include "core/Localisation.h"
#include "core/StoredSettings.h"
#include "save/WorldFiles.h"
#include "support/MenuTest.h"
#include "ui/PauseMenu.h"

namespace brindlecot {
namespace {

using testing::ElementsAre;

/// A pause menu over a real world, whose actions and whose world's events are written down.
class PauseMenuTest : public MenuTest {
protected:
    PauseMenuTest() {
        StartFlatWorld();
        menu = &GetEngine().GetScenes().GetActiveScene()->CreateWith<PauseMenu>(
            "Pause", PauseMenu::Actions{
                         .resume = [this] { happened.emplace_back("resume"); },
                         .setLighting = [this](bool on) { happened.emplace_back(on ? "lit" : "unlit"); },
                         .shareScreenshot = [this](const std::string& text) { happened.push_back(text); },
                     });
        for (const std::string_view event : {Events::kSaveGame, Events::kResetCrafting, Events::kQuitting}) {
            EventManager::StartListening(event, *menu, [this, event] { happened.emplace_back(event); });
        }
        EventManager::StartListening(Events::kSaveGame, *menu, [] { GameManager::instance->SaveAll(); });
        // The world stands still as in a real pause, so the menu has to work with a time scale of
        // 0.
        GetEngine().GetClock().SetTimeScale(0);
        menu->SetShown(true);
    }

    // Belongs to the active scene, so it is not to be used after a test has left for the main
    // menu.
    PauseMenu* menu = nullptr;
    std::vector<std::string> happened;
};

TEST_F(PauseMenuTest, ASwitchTakesEffectAtOnceAndIsStoredWhenTheOptionsGo) {
    Tap("pause.options");
    Tap("options.lighting");
    // "lit" is there before the switch is tapped; the tap adds "unlit" at once, while the stored
    // value stays on until the menu is hidden.
    EXPECT_THAT(happened, ElementsAre("lit", "unlit"));
    EXPECT_TRUE(StoredSettings::kLightingOn.IsOn());

    menu->SetShown(false);
    EXPECT_FALSE(IsShown("options"));
    EXPECT_FALSE(StoredSettings::kLightingOn.IsOn());
}

TEST_F(PauseMenuTest, ResumingAndSharingBothTakeTheMenuAway) {
    for (const char* button : {"pause.resume", "pause.screenshot"}) {
        menu->SetShown(true);
        Tap(button);
        EXPECT_FALSE(IsShown("pause"));
    }
    // Showing the menu again does not report the lighting a second time, so "lit" stands just once
    // at the front.
    EXPECT_THAT(happened, ElementsAre("lit", "resume", "#BrindlecotMobile"));
}

TEST_F(PauseMenuTest, LeavingSavesTheWorldAndReachesARunningMenu) {
    Place("Dirt", Cell{5, 2});
    // With the old thumbnail gone, finding one afterwards proves that leaving the world made it.
    std::filesystem::remove(WorldFiles::GetThumbnailPath(kWorldName));
    Tap("pause.main_menu");
    EXPECT_THAT(happened, ElementsAre("lit", "SaveGame", "ResetCrafting", "Quitting"));
    EXPECT_TRUE(std::filesystem::exists(WorldFiles::GetThumbnailPath(kWorldName)));
    EXPECT_EQ(ActiveScene(), Scenes::kMenu);
    // The fixture stopped the clock; left at 0, it would keep the menu from running.
    EXPECT_EQ(GetEngine().GetClock().GetTimeScale(), 1);

    driver->Play(kWorldName);
    EXPECT_EQ(NameAt(Cell{5, 2}), "Dirt");
}

TEST_F(PauseMenuTest, WhenTheSaveFailsThePlayerStaysAndIsTold) {
    std::string message;
    EventManager::StartListeningWithString(Events::kSendMessage, *menu,
                                           [&](std::string_view text) { message = text; });
    const std::filesystem::path file = config.dataFolder / kWorldName;
    // A folder that is not empty takes the place of the world's file, so the file can be neither
    // written nor put there by a rename.
    std::filesystem::remove(file);
    std::filesystem::create_directories(file / "in the way");
    for (const char* exit : {"pause.main_menu", "pause.quit"}) {
        // Cleared on each pass, so that the second exit cannot pass on the message of the first.
        message.clear();
        Tap(exit);
        EXPECT_EQ(message, Localised("save.failed")) << exit;
        EXPECT_EQ(ActiveScene(), Scenes::kSurvival) << exit;
        EXPECT_FALSE(GetEngine().IsQuitting()) << exit;
    }
    // Each exit tried to save and went no further: neither the crafting reset nor the quitting
    // event follows a failed save.
    EXPECT_THAT(happened, ElementsAre("lit", "SaveGame", "SaveGame"));

    // With the way free again, the same button saves a world that can be loaded and then quits.
    std::filesystem::remove_all(file);
    Tap("pause.quit");
    EXPECT_TRUE(GetEngine().IsQuitting());
    EXPECT_NE(WorldFiles::Load(kWorldName), nullptr);
}

}  // namespace
}  // namespace brindlecot
