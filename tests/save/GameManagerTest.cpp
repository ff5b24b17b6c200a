/*
 * Drives the game manager through loading, saving, pausing and quitting. A record is stored as a
 * file, chosen through the menu's WorldSaveManager, and played by loading the scene index that the
 * manager asked for. Building that scene creates a FakeWorld, which registers itself with the game
 * manager in several roles and notes the events and pictures requested of it. The tests then judge
 * a save by its traces: the bytes on disk, the noted calls, the messages to the player and the
 * saved flag.
 */
#include <unistd.h>

#include "core/Localisation.h"
#include "save/SaveTest.h"

namespace brindlecot {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Cell kCell{1, 2};

/// Plays every role that the game manager calls on, and notes the calls.
struct FakeWorld : Component, ISavedWorld, ISaveContributor, IThumbnailTaker {
    void OnCreate() override {
        GameManager::instance->SetWorld(*this);
        GameManager::instance->AddContributor(*this);
        GameManager::instance->SetThumbnailTaker(*this);
        for (auto name :
             {Events::kResetCrafting, Events::kQuitting, Events::kSaveGame, Events::kSaveObjects}) {
            // The name is captured by value because the loop variable is gone by the time an event
            // arrives. Events and pictures go into the same list, so a test can check their order
            // relative to each other.
            EventManager::StartListening(name, *this, [this, name] { calls.emplace_back(name); });
        }
    }
    void Init(int sceneIndex) override { startedAs = sceneIndex; }
    // A scene index of 0 stands for a world that has not started. A test can therefore set
    // startedAs back to 0 to make a running world refuse saves.
    bool CanSave() const override { return startedAs != 0; }
    void ContributeTo(SavedList& save) override { save.weatherSave.currentTime = 13; }
    void TakeSaveScreenShot(const std::string& saveName) override {
        calls.push_back("picture of " + saveName);
    }

    int startedAs = 0;
    std::vector<std::string> calls;
};

class GameManagerTest : public SaveTest {
protected:
    GameManagerTest() {
        for (int index : {Scenes::kSurvival, Scenes::kCreative, Scenes::kTutorial}) {
            engine.GetScenes().Register(index, [this](Scene& scene) {
                AddEventBus(scene);
                world = &scene.CreateWith<FakeWorld>("World");
            });
        }
    }

    void Play(const std::string& name, const SavedList& record) {
        Store(name, record);
        Worlds().PlaySave(name, record.creativeSave);
        // PlaySave only reports the scene index to the callback in SaveTest, so the scene has to
        // be loaded here. The menu scene must be current, and PlaySave must succeed, or there may
        // be no index to take.
        LoadScene(scenesAskedFor.back());
    }

    void ExpectFailedSave() {
        const auto before = BytesOf("Home");
        world->calls.clear();
        // Time passes so that a save which did go through would carry a later save time and change
        // the bytes compared below.
        Run(1s);
        game.SaveAll();
        EXPECT_FALSE(game.IsGameSaved());
        EXPECT_EQ(BytesOf("Home"), before);
        EXPECT_THAT(world->calls, IsEmpty());
        // The match is exact, so a test can use this helper once, and only if no message was sent
        // before it.
        EXPECT_THAT(messages, ElementsAre(Localised("save.failed")));
    }

    // Set anew whenever a world scene is built. The object belongs to that scene, so the pointer
    // must not be followed after another scene has replaced it.
    FakeWorld* world = nullptr;
};

TEST_F(GameManagerTest, ASaveWritesTheLiveRecordWithWhatWasContributed) {
    Play("Home", SavedList::NewWorld(true));
    EXPECT_EQ(world->startedAs, Scenes::kCreative);
    // Asking for the play time must not make a new world count as saved, which the next line
    // checks.
    game.GetTimePlayed();
    EXPECT_FALSE(ActiveSave().WasSaved());

    ActiveSave().savableBlocks.baseBlockDictionary[kMainLayer].Set(kCell, "Dirt");
    game.SaveAll();
    const auto saved = WorldFiles::Load("Home");
    EXPECT_TRUE(game.IsGameSaved());
    EXPECT_TRUE(saved->WasSaved());
    EXPECT_EQ(saved->weatherSave.currentTime, 13);
    EXPECT_TRUE(saved->savableBlocks.baseBlockDictionary[kMainLayer].Contains(kCell));
    EXPECT_THAT(world->calls, ElementsAre("picture of Home", "SaveObjects"));
}

TEST_F(GameManagerTest, NothingIsSavedBeforeTheWorldHasLoadedOrAfterItHasGone) {
    Play("Home", PlayedFor(5));
    game.SaveAll();
    ASSERT_TRUE(game.IsGameSaved());
    const auto before = BytesOf("Home");
    // Makes CanSave return false while the scene stays loaded, which is how a world that is still
    // loading looks to the game manager.
    world->startedAs = 0;
    game.SaveAll();
    EXPECT_FALSE(game.IsGameSaved()) << "the earlier save stands for this one";
    LoadScene(Scenes::kMenu);
    game.SaveAll();
    EXPECT_FALSE(game.IsGameSaved());
    EXPECT_EQ(BytesOf("Home"), before);
}

TEST_F(GameManagerTest, AWorldStaysSelectedUntilTheMenuIsReachedAgain) {
    EXPECT_EQ(game.LoadGame(), nullptr);
    EXPECT_EQ(game.LoadGame("Missing"), nullptr);
    Store("Other", PlayedFor(2));
    Play("Home", PlayedFor(1));
    // Home is still selected, so its record with a play time of 1 comes back although Other was
    // asked for. After the menu has loaded, the same call gives Other's 2.
    EXPECT_EQ(game.LoadGame("Other")->playerSave.playTime, 1);
    LoadScene(Scenes::kMenu);
    EXPECT_EQ(game.LoadGame("Other")->playerSave.playTime, 2);
}

TEST_F(GameManagerTest, PlayTimeCountsOnlyTimeInThatWorldWhoeverAsks) {
    Play("Other", PlayedFor(0));
    Run(5s);
    LoadScene(Scenes::kMenu);
    Run(7s);
    // At 400,000 neighbouring floats are 0.03125 apart. Adding 600 frames of 1/60 s one by one
    // would round each step up to 0.03125 and gain 18.75 s instead of 10, so the total must not be
    // built that way.
    Play("Home", PlayedFor(400'000));
    for (int frame = 0; frame < 600; ++frame) {
        game.GetTimePlayed();
        RunFrames(1);
    }
    game.SaveAll();
    EXPECT_NEAR(WorldFiles::Load("Home")->playerSave.playTime, 400'010, 0.1);
    Run(3s);
    game.SaveAll();
    EXPECT_NEAR(WorldFiles::Load("Home")->playerSave.playTime, 400'013, 0.1) << "when nobody else asks";
}

TEST_F(GameManagerTest, ASaveRightAfterALoadShiftsNoTimer) {
    SavedList record;
    record.saveTime = 5000;
    SavableBlocks& blocks = record.savableBlocks;
    SavableBaseMachine& machine = blocks.baseMachineDictionary[kMainLayer][kCell];
    machine.processing = machine.processPaused = true;
    machine.processStartTime = 4999;
    machine.pausedTime = 4998;
    blocks.fueledMachineDictionary[kMainLayer][kCell] = {.fuelBurning = true, .burnStartTime = 4997};
    blocks.saveableSolidFuelGenDictionary[kMainLayer][kCell].fuelBurning = true;
    blocks.saveableSolidFuelGenDictionary[kMainLayer][kCell].burnStartTime = 4996;
    blocks.savablePlantDictionary[kMainLayer][kCell] = {.stageStartTime = 4995,
                                                        .wateredStartTime = 4994,
                                                        .watered = true,
                                                        .growthPaused = true,
                                                        .pausedTime = 4993};
    // Moves the clock off its start, so the times in the record, near 5000, and the running clock
    // differ in a way the load has to bridge.
    Run(3s);
    Play("Home", record);
    game.SaveAll();

    // Assigning into the same object keeps the reference blocks valid, now showing what was read
    // back. The reference machine pointed into the replaced table, so entries are looked up again
    // below.
    record = *WorldFiles::Load("Home");
    EXPECT_NEAR(record.saveTime, engine.GetClock().GetTime(), 0.001);
    const SavablePlant& plant = blocks.savablePlantDictionary[kMainLayer][kCell];
    // Each was set a second further back than the one before it, and keeps its distance from the new save.
    float age = 0;
    for (float time : {blocks.baseMachineDictionary[kMainLayer][kCell].processStartTime,
                       blocks.baseMachineDictionary[kMainLayer][kCell].pausedTime,
                       blocks.fueledMachineDictionary[kMainLayer][kCell].burnStartTime,
                       blocks.saveableSolidFuelGenDictionary[kMainLayer][kCell].burnStartTime,
                       plant.stageStartTime, plant.wateredStartTime, plant.pausedTime}) {
        // The expected ages run from 1 for the machine's start to 7 for the plant's pause. The
        // tolerance leaves room for the frame that LoadScene runs between loading and saving.
        EXPECT_NEAR(record.saveTime - time, ++age, 0.02);
    }
}

TEST_F(GameManagerTest, TheTutorialStartsAfreshAndWritesNothing) {
    Play("Home", PlayedFor(50));
    const auto before = BytesOf("Home");
    LoadScene(Scenes::kMenu);
    LoadScene(Scenes::kTutorial);
    // Home had 50 s on record, so a value below 1 shows that its play time was not carried over.
    EXPECT_LT(game.GetTimePlayed(), 1);
    game.SaveAll();
    EXPECT_TRUE(game.IsGameSaved());
    // The save counts as done and SaveObjects is still sent, but no picture is taken.
    EXPECT_THAT(world->calls, ElementsAre("SaveObjects"));
    EXPECT_THAT(WorldFiles::List(), ElementsAre("Home"));
    EXPECT_EQ(BytesOf("Home"), before);
}

TEST_F(GameManagerTest, AFullDiskFailsTheSaveAndTheNextOneSucceeds) {
    Play("Home", PlayedFor(0));
    game.SaveAll();
    {
        const FullDisk fullDisk;
        ExpectFailedSave();
    }
    game.SaveAll();
    EXPECT_TRUE(game.IsGameSaved());
}

TEST_F(GameManagerTest, AReadOnlyFolderFailsTheSave) {
    using std::filesystem::perms;
    Play("Home", PlayedFor(0));
    // Without write permission, no file can be created or renamed in the folder. The execute right
    // for others lets the stepped-down user still reach files by name, as BytesOf must.
    permissions(folder.GetPath(), perms::owner_read | perms::owner_exec | perms::others_exec);
    // Permissions do not bind the superuser, so it steps down; for anyone else this changes nothing.
    constexpr uid_t kNobody = 65534;
    const uid_t user = geteuid();
    std::ignore = seteuid(kNobody);
    ExpectFailedSave();
    // The user is restored first, because changing the folder's mode takes its owner or the
    // superuser.
    ASSERT_EQ(seteuid(user), 0);
    permissions(folder.GetPath(), perms::owner_all);
}

TEST_F(GameManagerTest, AGoodFileIsNeverReplacedByAnUnreadableOne) {
    Play("Home", PlayedFor(0));
    // The live record accepts this cell, but a file holding it would be refused on reading. The
    // save has to notice that before it replaces the earlier file.
    ActiveSave().savableBlocks.baseBlockDictionary[kMainLayer].Set({90'000, 90'000}, "Dirt");
    ExpectFailedSave();
    EXPECT_THAT(log.lines, Contains(HasSubstr("spans too many cells")));
}

TEST_F(GameManagerTest, LeavingTheAppAsksForASaveAndComingBackDoesNot) {
    Play("Home", PlayedFor(0));
    engine.NotifyPause(true);
    engine.NotifyPause(false);
    engine.NotifyFocus(false);
    engine.NotifyFocus(true);
    engine.Quit();
    // Pausing and losing focus each give ResetCrafting and then SaveGame, while resuming and
    // regaining focus add nothing. Quitting puts its own event between the two.
    EXPECT_THAT(world->calls, ElementsAre("ResetCrafting", "SaveGame", "ResetCrafting", "SaveGame",
                                          "ResetCrafting", "Quitting", "SaveGame"));
}

TEST_F(GameManagerTest, TheFirstManagerSignsInAndOutlivesALaterOne) {
    // The fixture has already made its manager, so this one comes second and must leave the
    // instance pointer alone.
    CreateObject().AddComponent<GameManager>();
    RunFrames(2);
    EXPECT_EQ(GameManager::instance, &game);
    EXPECT_TRUE(services.GetGameService().IsSignedIn());
}

}  // namespace
}  // namespace brindlecot
