/*
 * Checks how worlds travel between the local files and the cloud service, including when the
 * service refuses, answers late or never answers. A test stores local worlds, puts copies into the
 * cloud, calls Pull or an upload, and compares files, messages and the ways the menu's blocker was
 * released. Faults are planned on the service beforehand and stay in force until cleared. The
 * lengths of the runs decide whether an answer, or the end of waiting for one, falls inside the
 * check.
 */
#include "save/SaveTest.h"
#include "save/file/WorldJson.h"

namespace brindlecot {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

struct FakeWorldList : Component, IWorldList {
    void RefreshList() override { ++refreshes; }
    void UpdateBlockerAndCloseAfterX(const std::string& text, float) override { releases.push_back(text); }

    int refreshes = 0;
    /// Everything that would hide the blocker.
    std::vector<std::string> releases;
};

class CloudCopiesTest : public SaveTest {
protected:
    // The list is a member declared further down, but members are initialised before this body
    // runs, so the reference is already bound.
    CloudCopiesTest() { Worlds().SetWorldList(list); }

    /// Fails the test unless the cloud answers that it has the copy: a copy that never arrived would leave
    /// nothing for the pull to refuse or bring back, and the checks after it would hold on nothing.
    void PutInCloud(const std::string& name, const std::string& bytes) {
        // Shared with the callback, which may still be called after this method has returned. With
        // no answer the optional stays empty and the comparison fails.
        const auto answer = std::make_shared<std::optional<ServiceStatus>>();
        services.GetCloudSaves().Commit({name}, bytes, [answer](ServiceStatus status) { *answer = status; });
        RunFrames(3);
        EXPECT_EQ(*answer, ServiceStatus::Success) << "the copy of " << name;
    }

    void PutInCloud(const std::string& name, float playTime) {
        PutInCloud(name, WriteWorldJson(PlayedFor(playTime)));
    }

    std::vector<SavedGame> CloudGames() {
        std::vector<SavedGame> found;
        services.GetCloudSaves().FetchAll([&](ServiceStatus, const auto& games) { found = games; });
        RunFrames(3);
        return found;
    }

    /// How the blocker was released.
    std::vector<std::string> Pull(std::chrono::seconds wait = 1s) {
        // The final callback writes into the same list as the failure texts, so a pull that
        // released the blocker twice would show two entries.
        Worlds().PullAllCloudSaves([this] { list.releases.push_back("done"); });
        Run(wait);
        return std::exchange(list.releases, {});
    }

    static float PlayTimeOf(const std::string& name) { return WorldFiles::Load(name)->playerSave.playTime; }

    FaultPlan& faults = services.GetFaultPlan();
    FakeWorldList& list = CreateObject().AddComponent<FakeWorldList>();
};

TEST_F(CloudCopiesTest, AnUploadedWorldComesBackByteForByte) {
    Store("Home", PlayedFor(120));
    const auto original = BytesOf("Home");
    Worlds().UploadSaveToCloud("Home");
    // Long enough for an unanswered call to be given up, so an empty list of messages means that
    // the upload really went through.
    Run(11s);
    EXPECT_THAT(messages, IsEmpty());
    EXPECT_THAT(CloudGames(),
                ElementsAre(AllOf(Field(&SavedGame::playedTime, 120),
                                  Field(&SavedGame::description, StartsWith("Saved Game at ")))));
    ASSERT_TRUE(WorldFiles::Delete("Home"));
    EXPECT_THAT(Pull(11s), ElementsAre("done"));
    EXPECT_EQ(BytesOf("Home"), original);
    EXPECT_EQ(list.refreshes, 1);
}

TEST_F(CloudCopiesTest, ACopyReplacesOnlyAnUnreadableOrLessPlayedWorld) {
    Store("Equal", PlayedFor(100));
    Store("Less", PlayedFor(100));
    PutFile("Damaged", "{");
    // Equal play time but a different flag, so the test can tell which of the two worlds is on
    // disk afterwards.
    SavedList equal = PlayedFor(100);
    equal.creativeSave = true;
    PutInCloud("Equal", WriteWorldJson(equal));
    PutInCloud("Less", 101);
    PutInCloud("Damaged", 1);
    EXPECT_THAT(Pull(), ElementsAre("done"));
    EXPECT_FALSE(WorldFiles::Load("Equal")->creativeSave);
    EXPECT_EQ(PlayTimeOf("Less"), 101);
    EXPECT_EQ(PlayTimeOf("Damaged"), 1);
}

TEST_F(CloudCopiesTest, BadCopiesAreNotWrittenAndDoNotHoldUpTheOthers) {
    Store("Damaged", PlayedFor(1));
    // One closing brace short, so it cannot be parsed; its larger play time must not let it
    // replace the local world.
    PutInCloud("Damaged", R"({"playerSave":{"playTime":900})");
    PutInCloud("Empty", "");
    PutInCloud("config.d/../Escaped", 5);
    PutInCloud("Sound", 5);
    EXPECT_THAT(Pull(), testing::UnorderedElementsAre("Failed to Read save Damaged", HasSubstr("Escaped")));
    EXPECT_THAT(ListedNames(), ElementsAre("Sound", "Damaged"));
}

TEST_F(CloudCopiesTest, APullReleasesTheBlockerOnceWhateverTheServiceDoes) {
    EXPECT_THAT(Pull(), ElementsAre("NO SAVES FOUND"));
    Store("Home", PlayedFor(1));
    PutInCloud("Home", 900);
    // Each row names a call, the release expected when it is refused and the one expected when it
    // stays silent. The copy has 900 played against 1, so any copy that got through would show in
    // the last check.
    const std::tuple<ServiceCall, std::string, std::string> cases[] = {
        {ServiceCall::FetchSavedGames, "done", "done"},
        {ServiceCall::OpenSavedGame, "Failed to Open save Home", "Failed to Read save Home"},
        {ServiceCall::ReadSavedGame, "Failed to Read save Home", "Failed to Read save Home"}};
    for (const auto& [call, whenRefused, whenSilent] : cases) {
        faults.Fail(call);
        EXPECT_THAT(Pull(11s), ElementsAre(whenRefused));
        faults.NeverAnswer(call);
        EXPECT_THAT(Pull(11s), ElementsAre(whenSilent));
        faults.Clear();
    }
    {
        const FullDisk fullDisk;
        EXPECT_THAT(Pull(), ElementsAre("Failed to Write save Home"));
    }
    services.GetGameService().SignOut();
    EXPECT_THAT(Pull(0s), ElementsAre("done"));
    EXPECT_EQ(PlayTimeOf("Home"), 1);
}

TEST_F(CloudCopiesTest, ALateCopyIsWrittenUnderItsOwnName) {
    PutInCloud("First", 1);
    PutInCloud("Second", 2);
    // The answers arrive after the pull has stopped waiting for them. Even one after the other
    // they take 24 of the 25 seconds, and the play times 1 and 2 show which copy went where.
    faults.AnswerLate(ServiceCall::ReadSavedGame, 12);
    Pull(25s);
    EXPECT_EQ(PlayTimeOf("First"), 1);
    EXPECT_EQ(PlayTimeOf("Second"), 2);
}

TEST_F(CloudCopiesTest, ALateCopyLeavesTheWorldBeingPlayedAndAMenuThatHasGoneAlone) {
    Store("Home", PlayedFor(1));
    PutInCloud("Home", 900);
    faults.AnswerLate(ServiceCall::ReadSavedGame, 3);
    // Returns after one second with the read still open, so its answer arrives while Home is being
    // played.
    Pull();
    Worlds().PlaySave("Home", false);
    Run(3s);
    // Empties the releases while a read is again outstanding, so anything found in the list at the
    // end came after the menu was left.
    Pull();
    LoadScene(Scenes::kMenu);
    Run(11s);
    EXPECT_EQ(PlayTimeOf("Home"), 1);
    EXPECT_THAT(list.releases, IsEmpty());
}

TEST_F(CloudCopiesTest, EveryFailedUploadIsShownOnce) {
    Store("Home", PlayedFor(1));
    const auto expectFailure = [this](const std::string& name) {
        Worlds().UploadSaveToCloud(name);
        Run(11s);
        faults.Clear();
        // Takes the messages out as it checks them, so each case starts from an empty list and a
        // repeated message is caught.
        EXPECT_THAT(std::exchange(messages, {}), ElementsAre(StartsWith("Failed to ")));
    };
    for (ServiceCall call : {ServiceCall::OpenSavedGame, ServiceCall::CommitSavedGame}) {
        faults.Fail(call);
        expectFailure("Home");
        faults.NeverAnswer(call);
        expectFailure("Home");
    }
    expectFailure("Missing");
}

TEST_F(CloudCopiesTest, DeletingAWorldRemovesItsCopyAndNoOther) {
    Store("Home", PlayedFor(1));
    PutInCloud("Home", 1);
    PutInCloud("Other", 1);
    Worlds().DeleteSave("Home");
    Run(1s);
    EXPECT_THAT(ListedNames(), IsEmpty());
    EXPECT_THAT(CloudGames(), ElementsAre(Field(&SavedGame::fileName, "Other")));
}

}  // namespace
}  // namespace brindlecot
