/*
 * Drives the platform services through their public calls and checks the answers, the files in the
 * test's own folder and the widgets on screen. A request is answered through a callback on a later
 * frame, so the helpers make a call and then run one frame before a test looks at the result.
 * Callbacks append to vectors in the fixture, which lets a test check the order and the number of
 * answers as well as their content. Faults are planted through the fault plan, and a restart
 * builds the services anew over the same folder and engine.
 */
#include <gmock/gmock.h>

#include "engine/graphics/Image.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "services/Services.h"
#include "services/local/AdvertVideo.h"
#include "support/WidgetTest.h"

namespace brindlecot {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
namespace fs = std::filesystem;

class ServicesTest : public WidgetTest {
protected:
    // The first start signs in; a later Restart does not, so a test sees whatever sign-in state
    // was kept.
    ServicesTest() {
        Restart();
        Game().SignIn();
        RunFrames(1);
    }

    void Restart() {
        // The old services are destroyed before the new ones are built, so a reference taken from
        // Game() or Cloud() earlier must not be used after this.
        services.emplace();
        Game().Register({{"chop", "Chop", "", 3}, {"dig", "Dig"}}, {{"speed", "Speed"}});
        Game().Start();
    }

    GameService& Game() { return services->GetGameService(); }
    CloudSaves& Cloud() { return services->GetCloudSaves(); }
    FaultPlan& Faults() { return services->GetFaultPlan(); }

    // Statuses are kept in the order in which they arrive, which under a delay differs from the
    // order of the calls.
    StatusCallback Record() {
        return [this](ServiceStatus status) { answers.push_back(status); };
    }

    void Commit(const SavedGame& game, std::string bytes) {
        Cloud().Commit(game, std::move(bytes), Record());
        RunFrames(1);
    }

    // The status is dropped and the callback writes to a local, so this suits only a read that is
    // answered within the next frame.
    std::string Read(const std::string& name) {
        std::string result;
        Cloud().Read({name}, [&result](ServiceStatus, const std::string& bytes) { result = bytes; });
        RunFrames(1);
        return result;
    }

    std::vector<SavedGame> FetchAll() {
        std::vector<SavedGame> result;
        Cloud().FetchAll([&result](ServiceStatus, const std::vector<SavedGame>& games) { result = games; });
        RunFrames(1);
        return result;
    }

    std::vector<std::string> TextsOnScreen() {
        std::vector<std::string> texts;
        for (const WidgetInfo& info : widgets.Describe()) texts.push_back(info.text);
        return texts;
    }

    void ShowAd() {
        services->GetAds().ShowRewardedAd([this](AdOutcome outcome) { outcomes.push_back(outcome); });
        RunFrames(1);
    }

    std::optional<Services> services;
    std::vector<ServiceStatus> answers;
    std::vector<AdOutcome> outcomes;
    fs::path serviceFolder = folder.GetPath() / "services.d";
};

// The check before the frame shows that the call itself does not answer; the one after it shows
// that a time scale of 0 does not hold the answer back.
TEST_F(ServicesTest, AnswersComeOnALaterFrameEvenWhileGameTimeStandsStill) {
    engine.GetClock().SetTimeScale(0);
    Game().ReportProgress("dig", 100, Record());
    EXPECT_THAT(answers, IsEmpty());
    RunFrames(1);
    EXPECT_THAT(answers, ElementsAre(ServiceStatus::Success));
}

// Commit has already run a frame when the 1.9 s begin, and the total still falls short of the 2 s
// delay, so only the refusal has arrived. The 10 s that follow bring the late success and nothing
// for the lost call, and neither the refused nor the lost game is stored.
TEST_F(ServicesTest, TheFaultPlanRefusesDelaysOrLosesACall) {
    Faults().Fail(ServiceCall::CommitSavedGame);
    Commit({"Refused"}, "x");
    Faults().NeverAnswer(ServiceCall::CommitSavedGame);
    Commit({"Lost"}, "x");
    Faults().AnswerLate(ServiceCall::CommitSavedGame, 2);
    Commit({"Late"}, "x");
    Run(1.9s);
    EXPECT_THAT(answers, ElementsAre(ServiceStatus::Refused));

    Run(10s);
    EXPECT_THAT(answers, ElementsAre(ServiceStatus::Refused, ServiceStatus::Success));
    EXPECT_THAT(FetchAll(), ElementsAre(Field(&SavedGame::fileName, "Late")));
}

// Even the cloud folder must not come into being, so the refusal has to precede any write.
TEST_F(ServicesTest, NothingIsReportedOrStoredWhileSignedOut) {
    Game().SignOut();
    Restart();  // Signing out outlasts it.
    Game().ReportScore("speed", 1000, Record());
    Commit({"Home"}, "x");
    EXPECT_THAT(answers, ElementsAre(ServiceStatus::NotSignedIn, ServiceStatus::NotSignedIn));
    EXPECT_FALSE(fs::exists(Services::CloudFolder(folder.GetPath())));
}

// Two of the three "chop" steps make 67%, and the third, taken after the restart, unlocks it. The
// later report of 10 does not lower "dig" from 40. Scores are milliseconds and the lowest lead:
// 3661 s reads 1:01:01, 4000 s 1:06:40 and 5000 s 1:23:20, while the fourth best, 9000 s or
// 2:30:00, is not listed.
TEST_F(ServicesTest, AchievementsAndTheBestTimesOutlastARestart) {
    for (int step = 0; step < 2; ++step) Game().IncrementAchievement("chop", 1);
    Game().ReportProgress("dig", 40);
    Game().ReportProgress("dig", 10);
    for (const int seconds : {4000, 3661, 9000, 5000}) Game().ReportScore("speed", seconds * 1000);
    RunFrames(1);
    Restart();

    Game().ShowAchievementsUI();
    EXPECT_THAT(TextsOnScreen(), testing::IsSupersetOf({"0 of 2 unlocked", "67%", "40%"}));
    Tap("achievements.close");
    Game().IncrementAchievement("chop", 1);
    RunFrames(1);
    Game().ShowAchievementsUI();
    EXPECT_THAT(TextsOnScreen(), Contains("1 of 2 unlocked"));
    Tap("achievements.close");
    Game().ShowLeaderboardsUI();
    EXPECT_THAT(TextsOnScreen(), testing::IsSupersetOf({"1:01:01", "1:06:40", "1:23:20"}));
    EXPECT_THAT(TextsOnScreen(), testing::Not(Contains("2:30:00")));
}

TEST_F(ServicesTest, ASavedGameOfAnyNameKeepsItsBytesAndStaysInTheCloudFolder) {
    // The length is given because the zero byte would otherwise end the text after nine characters
    // and a line break's worth of data would go untested beyond it.
    const std::string bytes("two\nlines\0\xff", 11);
    for (const std::string& name : {std::string("../Out"), std::string("Out"), std::string(250, 'x')}) {
        // The name leads the bytes, so two names that ended up in one file would show in the read.
        Commit({name, 12.5, "Saved"}, name + bytes);
        EXPECT_EQ(Read(name), name + bytes);
    }
    // The iterator does not descend, so a count of 3 means that "../Out" has an entry directly in
    // the folder, apart from that of "Out".
    EXPECT_EQ(std::ranges::distance(fs::directory_iterator(Services::CloudFolder(folder.GetPath()))), 3);

    Cloud().Delete({"Out"});
    EXPECT_THAT(FetchAll(), testing::SizeIs(2));
}

TEST_F(ServicesTest, OfTheCopiesThatSyncingLeavesTheLongestPlayedWinsAndJunkIsIgnored) {
    const fs::path synced = folder.GetPath() / "synced";
    // The services are already running here, so the setting has to take effect without a restart.
    engine.GetSettings().Set("CloudFolder", synced.string());
    Commit({"Home", 200}, "longer");
    // Read while the folder holds a single file, and before the next commit replaces its content.
    const std::string longer = *Files::Read(*fs::directory_iterator(synced));
    Commit({"Home", 100}, "shorter");
    ASSERT_FALSE(Files::WriteAtomically(synced / "Home (conflict).savedgame", longer));
    ASSERT_FALSE(Files::WriteAtomically(synced / "junk.savedgame", "\xff\xfe{"));

    EXPECT_THAT(FetchAll(), ElementsAre(Field(&SavedGame::playedTime, 200)));
    EXPECT_EQ(Read("Home"), "longer");
    // At 150 this is played less than the copy at 200, yet it must be what is read back: a commit
    // supersedes the copies instead of competing with them on time.
    Commit({"Home", 150}, "newest");
    EXPECT_EQ(Read("Home"), "newest");
}

// An advert asked for before Start is reported as skipped. Once started, the first video runs a
// second past its length and completes; the second is skipped by a tap, and the 10 s after that
// would reveal an outcome reported twice.
TEST_F(ServicesTest, AVideoStopsGameTimeAndEndsOnceWhetherFinishedOrSkipped) {
    ShowAd();
    EXPECT_THAT(outcomes, ElementsAre(AdOutcome::Skipped)) << "the runtime has not started";

    services->GetAds().Start();
    RunFrames(1);
    ShowAd();
    EXPECT_EQ(engine.GetClock().GetTimeScale(), 0);
    Run(std::chrono::duration<double>(AdvertVideo::kLength + 1));
    ShowAd();
    Tap("advert.skip");
    Run(10s);
    EXPECT_THAT(outcomes, ElementsAre(AdOutcome::Skipped, AdOutcome::Completed, AdOutcome::Skipped));
    EXPECT_EQ(engine.GetClock().GetTimeScale(), 1);
}

// The pause sets the time scale as it goes and comes, whatever is open above it.
TEST_F(ServicesTest, GameTimeRunsOnlyOnceTheLastHoldHasEndedAndThePauseIsOver) {
    const fs::path picture = folder.GetPath() / "shared.png";
    ASSERT_TRUE(Image(4, 4).WritePng(picture));
    Clock& clock = engine.GetClock();
    // Each step of a case is looked up here by name, and at() throws for a name that is not
    // listed.
    const std::map<std::string_view, std::function<void()>> actions{
        {"video", [this] { ShowAd(); }},
        {"sheet",
         [&] {
             services->GetSharing().Share({picture, "Subject", "Look!"}, Record());
             RunFrames(1);
         }},
        {"video plays out", [this] { Run(std::chrono::duration<double>(AdvertVideo::kLength + 1)); }},
        {"skip", [this] { Tap("advert.skip"); }},
        {"close", [this] { Tap("share.close"); }},
        {"pause", [&clock] { clock.SetTimeScale(0); }},
        {"resume", [&clock] { clock.SetTimeScale(1); }},
    };
    struct Step {
        std::string_view name;
        float timeScale;  ///< After the step.
    };
    // In the first case the sheet still holds time after the video ends. In the second the pause
    // outlasts the video. In the third the scale is set back to 1 under a running video, yet reads
    // 0 until the skip.
    const std::vector<std::vector<Step>> cases{
        {{"video", 0}, {"sheet", 0}, {"video plays out", 0}, {"close", 1}},
        {{"video", 0}, {"pause", 0}, {"skip", 0}, {"resume", 1}},
        {{"pause", 0}, {"video", 0}, {"resume", 0}, {"skip", 1}},
    };
    services->GetAds().Start();
    RunFrames(1);
    for (const std::vector<Step>& steps : cases) {
        // Names the steps taken so far, so that a failure tells which case broke and where.
        std::string done;
        for (const Step& step : steps) {
            actions.at(step.name)();
            done += fmt::format("{}, ", step.name);
            EXPECT_EQ(clock.GetTimeScale(), step.timeScale) << done;
        }
        clock.SetTimeScale(1);
        RunFrames(1);
    }
}

// Start is called once, so the advert that is ready at the end comes from a retry made within a
// second of the fault being cleared.
TEST_F(ServicesTest, AVideoThatFailedToLoadIsTriedAgain) {
    Faults().Fail(ServiceCall::LoadAd);
    services->GetAds().Start();
    Run(1s);
    EXPECT_FALSE(services->GetAds().IsRewardedAdReady());
    Faults().Clear();
    Run(1s);
    EXPECT_TRUE(services->GetAds().IsRewardedAdReady());
}

TEST_F(ServicesTest, TheShareSheetSavesEachPictureUnderANewName) {
    const fs::path picture = folder.GetPath() / "shared.png";
    // The picture has not been written yet, which is why the first answer is NotFound.
    services->GetSharing().Share({picture, "Subject", "Look!"}, Record());
    RunFrames(1);
    ASSERT_TRUE(Image(4, 4).WritePng(picture));
    for (int time = 0; time < 2; ++time) {
        services->GetSharing().Share({picture, "Subject", "Look!"}, Record());
        RunFrames(1);
        Tap("share.save");
        Tap("share.close");
    }
    EXPECT_THAT(answers,
                ElementsAre(ServiceStatus::NotFound, ServiceStatus::Success, ServiceStatus::Success));
    EXPECT_EQ(Files::Read(serviceFolder / "pictures/Brindlecot 2.png"), Files::Read(picture));
    EXPECT_EQ(Files::Read(serviceFolder / "pictures/Brindlecot 1.txt"), "Look!");
    EXPECT_EQ(engine.GetClock().GetTimeScale(), 1);
}

// An empty address is NotFound, while "--help" and the file address are refused, the latter
// although it has a scheme. Only the opened address may leave a line in the log.
TEST_F(ServicesTest, OnlyAnAddressWithASchemeIsOpened) {
    Log::Capture log;
    for (const char* address : {"", "--help", "file:///etc/passwd", "https://example.org"}) {
        services->GetLinks().Open(address, Record());
    }
    RunFrames(1);
    EXPECT_THAT(answers, ElementsAre(ServiceStatus::NotFound, ServiceStatus::Refused, ServiceStatus::Refused,
                                     ServiceStatus::Success));
    EXPECT_THAT(log.lines, ElementsAre("info: Opening https://example.org"));
}

}  // namespace
}  // namespace brindlecot
