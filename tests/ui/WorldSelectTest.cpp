/*
 * Checks the list of worlds: what its entries show, how worlds are created, refused and deleted,
 * and how copies move to and from the cloud. The fixture starts at the menu, and worlds are
 * written straight to disk with AddWorld, mostly before the list is opened. The cloud tests share
 * one setup, in which the cloud holds a longer-played copy than the device. They then inject
 * service faults and compare the raw bytes of the world's file before and after.
 */
#include "engine/platform/Files.h"
#include "save/WorldFiles.h"
#include "support/MenuTest.h"

namespace brindlecot {
namespace {

using testing::ElementsAre;

class WorldSelectTest : public MenuTest {
protected:
    WorldSelectTest() { driver->ReachMenu(); }

    // Play time is in seconds. The file is written behind the game's back, so no dialog or loading
    // takes part.
    static void AddWorld(const std::string& name, float playTime = 0, bool creative = false) {
        SavedList world = SavedList::NewWorld(creative);
        world.playerSave.playTime = playTime;
        ASSERT_TRUE(WorldFiles::Save(name, world));
    }

    // Taps confirm without checking the outcome, so it serves both for names that are accepted and
    // for names that are refused.
    void TryToCreate(const std::string& name, const std::string& mode = "create.survival") {
        Tap("worlds.new");
        driver->Type(name);
        Tap(mode);
        Tap("create.confirm");
        Run(0.2s);
    }

    /// Leaves the list open, with "Home" on the device and a longer-played copy of it in the cloud.
    void PutALongerCopyInTheCloud() {
        AddWorld("Home", 7200);
        Tap("menu.play");
        Tap("worlds.upload.Home");
        Run(0.2s);
        // The upload took the copy of 7200 seconds. Writing the same name again with 60 leaves the
        // device behind the cloud, which is what gives a pull something to bring back.
        AddWorld("Home", 60);
    }

    std::optional<std::string> FileOf(const std::string& name) const {
        return Files::Read(config.dataFolder / name);
    }
};

TEST_F(WorldSelectTest, EntriesShowNameModeAndPlayTimeLongestFirst) {
    AddWorld("<b>Bold", 59, true);
    AddWorld("SaveData", 3725);
    // A false result from the write counts as success here, hence ASSERT_FALSE.
    ASSERT_FALSE(Files::WriteAtomically(config.dataFolder / "Broken", "{"));
    ASSERT_FALSE(Files::WriteAtomically(config.dataFolder / "Cracked", "["));
    // A thumbnail that is no picture must not cost the world its entry: "SaveData" is still
    // expected in the list.
    ASSERT_FALSE(Files::WriteAtomically(WorldFiles::GetThumbnailPath("SaveData"), "no picture"));
    Tap("menu.play");

    std::vector<std::string> texts;
    for (const WidgetInfo& info : driver->GetWidgets()) {
        for (const char* part : {"worlds.name.", "worlds.mode.", "worlds.time."}) {
            if (info.id.starts_with(part)) texts.push_back(info.text);
        }
    }
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, shown as "1h 2m", and 59 seconds round
    // down to "0h 0m". The name with a tag in it must appear letter for letter, not as bold text.
    EXPECT_THAT(texts, ElementsAre("Survival Save", "SURVIVAL", "1h 2m", "<b>Bold", "CREATIVE", "0h 0m"));
    // The damaged worlds are left out, and their files alone, but the player is told of them.
    EXPECT_EQ(TextOf("message"),
              "These worlds could not be read, and their files are left as they are: Broken, Cracked");
    EXPECT_EQ(FileOf("Broken"), "{");
}

TEST_F(WorldSelectTest, ACardsModeIsSetAsLargeAsItsPlayTimeAndReadFirst) {
    const auto showIn = [&](const char* language) {
        InstallOnDeviceIn(language);
        driver->ReachMenu();
        AddWorld("Home");
        Tap("menu.play");
    };
    // Looks the widget up anew at each use, because showIn reinstalls the game and a pointer kept
    // from before could dangle.
    const auto find = [](std::string_view id) { return GetEngine().GetWidgets().Find(id); };

    showIn("pt");  // "SOBREVIVÊNCIA"
    const auto textHeight = [&](std::string_view id) { return find(id)->GetCaption()->GetTextSize().y; };
    EXPECT_EQ(textHeight("worlds.mode.Home"), textHeight("worlds.time.Home"));
    EXPECT_LT(find("worlds.mode.Home")->GetRect().x, find("worlds.time.Home")->GetRect().x);
    showIn("ar");
    // Arabic reads from right to left, so the mode comes first by standing further right.
    EXPECT_GT(find("worlds.mode.Home")->GetRect().x, find("worlds.time.Home")->GetRect().x);
}

TEST_F(WorldSelectTest, ANewWorldIsCreatedInTheChosenModeAndPlayed) {
    Tap("menu.play");
    TryToCreate("Sky Garden", "create.creative");
    ASSERT_TRUE(driver->WaitUntil([this] { return !IsShown("loading"); }, 5));
    EXPECT_EQ(ActiveScene(), Scenes::kCreative);
    EXPECT_EQ(GameManager::instance->GetActiveSaveName(), "Sky Garden");
}

TEST_F(WorldSelectTest, ARefusedNameKeepsTheDialogOpenAndSaysWhy) {
    AddWorld("Home", 100);
    const auto before = FileOf("Home");
    Tap("menu.play");
    for (const auto& [name, reason] :
         {std::pair{"Home", "already exists"}, {"", "a name"}, {"a/b", "a name"}}) {
        TryToCreate(name);
        EXPECT_THAT(TextOf("message"), testing::HasSubstr(reason));
        Tap("create.close");
        // The last two names expect the same words, so a message left over from one try could pass
        // for the answer to the next; the pause keeps the tries apart.
        Run(3s);
    }
    EXPECT_THAT(WorldFiles::List(), ElementsAre("Home"));
    EXPECT_EQ(FileOf("Home"), before);
}

TEST_F(WorldSelectTest, TheDriverPlaysAWorldThatHasToBeScrolledTo) {
    for (int number = 0; number < 8; ++number) AddWorld(fmt::format("World {}", number));
    EXPECT_THROW(driver->Play("Nowhere"), DriverError);
    driver->Play("World 7");
    EXPECT_EQ(ActiveScene(), Scenes::kSurvival);
    EXPECT_EQ(GameManager::instance->GetActiveSaveName(), "World 7");
}

TEST_F(WorldSelectTest, OnlyAConfirmedDeleteRemovesAWorld) {
    AddWorld("Keep");
    AddWorld("Drop");
    Tap("menu.play");
    // The cancelled delete comes first, so a dialog that still remembered "Keep" would remove the
    // wrong world on the later confirm.
    Tap("worlds.delete.Keep");
    Tap("delete.cancel");
    Tap("worlds.delete.Drop");
    Tap("delete.confirm");
    EXPECT_THAT(WorldFiles::List(), ElementsAre("Keep"));
    EXPECT_FALSE(IsShown("worlds.play.Drop"));
}

TEST_F(WorldSelectTest, APullBringsBackALongerPlayedCopy) {
    PutALongerCopyInTheCloud();
    Tap("worlds.pull");
    EXPECT_EQ(TextOf("worlds.blocker"), "LOADING CLOUD SAVES...");
    Run(0.5s);
    EXPECT_FALSE(IsShown("worlds.blocker"));
    EXPECT_EQ(TextOf("worlds.time.Home"), "2h 0m");
}

TEST_F(WorldSelectTest, AnEmptyCloudSaysSoForTwoSeconds) {
    Tap("menu.play");
    // The message must still be up after 1.8 seconds and gone after 2.1. The second round shows
    // that its time starts afresh with another pull.
    for (int time = 0; time < 2; ++time) {
        Tap("worlds.pull");
        Run(1.8s);
        EXPECT_EQ(TextOf("worlds.blocker"), "NO SAVES FOUND");
        Run(0.3s);
        EXPECT_FALSE(IsShown("worlds.blocker"));
    }
}

TEST_F(WorldSelectTest, EveryFailureOfAPullReleasesTheListAndLeavesTheWorldUntouched) {
    PutALongerCopyInTheCloud();
    const auto before = FileOf("Home");
    // One pull that must come to nothing: the list is released within the wait and the file keeps
    // its bytes. Clearing the faults at the end lets the next case start with services that
    // answer.
    const auto expectHarmlessPull = [&] {
        Tap("worlds.pull");
        EXPECT_TRUE(driver->WaitUntil([this] { return !IsShown("worlds.blocker"); }, 30));
        EXPECT_EQ(FileOf("Home"), before);
        Faults().Clear();
    };
    for (const auto call :
         {ServiceCall::FetchSavedGames, ServiceCall::OpenSavedGame, ServiceCall::ReadSavedGame}) {
        SCOPED_TRACE(static_cast<int>(call));
        Faults().Fail(call);
        expectHarmlessPull();
        Faults().NeverAnswer(call);
        expectHarmlessPull();
    }
    // No fault is set now, so the calls answer normally and the pull has to fail on the damaged
    // content itself.
    GetServices().GetCloudSaves().Commit({"Home", 9000}, "damaged bytes", {});
    expectHarmlessPull();
}

TEST_F(WorldSelectTest, ACopyThatArrivesAfterItsWorldWasEnteredChangesNothing) {
    PutALongerCopyInTheCloud();
    // The answer is held back for 20, longer than the wait of 15 below, so the list has to give up
    // before the copy arrives.
    Faults().AnswerLate(ServiceCall::ReadSavedGame, 20);
    Tap("worlds.pull");
    ASSERT_TRUE(driver->WaitUntil([this] { return !IsShown("worlds.blocker"); }, 15));
    driver->Play("Home");
    Run(15s);
    // The device's copy began at 60 seconds, so the limit of 100 leaves room for the time played
    // here, while the cloud's copy would bring 7200.
    EXPECT_LT(WorldFiles::Load("Home")->playerSave.playTime, 100);
}

TEST_F(WorldSelectTest, AFailedUploadIsReportedAndSigningOutHidesTheCloudButtons) {
    AddWorld("Home");
    Tap("menu.play");
    Faults().Fail(ServiceCall::CommitSavedGame);
    Tap("worlds.upload.Home");
    Run(0.2s);
    EXPECT_EQ(TextOf("message"), "Failed to Upload save Home");

    GetServices().GetGameService().SignOut();
    // A single frame is enough: the buttons must follow the sign-out at once, without the list
    // being reopened.
    driver->RunFrames(1);
    EXPECT_FALSE(IsShown("worlds.upload.Home"));
    EXPECT_FALSE(IsShown("worlds.pull"));
}

}  // namespace
}  // namespace brindlecot
