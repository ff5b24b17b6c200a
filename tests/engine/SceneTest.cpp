/*
 * Runs an engine step by step and checks what scenes, objects, components, timers and routines do,
 * and in which order. The recording components append short strings to a journal that belongs to
 * the fixture. A test sets up its objects, lets time pass with Run or RunFrames, and compares the
 * journal with what it expects. Handles show whether an object still counts as alive, and the
 * scheduler's pending count shows whether a destroyed object left work behind. The transform test
 * at the end needs neither journal nor frames.
 */
#include "support/EngineTest.h"

namespace brindlecot {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Journal = std::vector<std::string>;

/// Writes down every call it gets.
class Recorder : public Component {
public:
    explicit Recorder(Journal& journal) : journal(journal) {}

    // Each note but the first follows a different kind of wait, so the journal tells how far the
    // routine has come. "started" comes before any wait.
    Routine Story() {
        Note("started");
        co_await Wait::NextFrame();
        Note("next frame");
        co_await Wait::EndOfFrame();
        Note("end of frame");
        co_await Wait::Seconds(1);
        Note("a second later");
    }

    void Note(const char* what) { journal.emplace_back(what); }

private:
    // Borrowed, so the journal has to outlive the component.
    Journal& journal;
};

class BusyRecorder final : public Recorder {
public:
    using Recorder::Recorder;

private:
    void OnCreate() override {
        // The calls are requested in the reverse of the order in which a frame makes them. A
        // journal in the right order therefore can't come from the order of the requests.
        for (Call call :
             {Call::LateFrame, Call::Frame, Call::PhysicsStep, Call::FirstFrame, Call::SceneLoaded}) {
            Request(call);
        }
    }
    void OnSceneLoaded(Scene&) override { Note("loaded"); }
    void OnFirstFrame() override { Note("first"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disabled"); }
};

/// Notes when it is asked ahead for what its timer will read, and when the timer fires.
class Forecaster final : public Recorder {
public:
    Forecaster(Journal& journal, std::string name)
        : Recorder(journal), journal(journal), name(std::move(name)) {}

    void StartForecast() {
        StartTimer("Forecast", 0.5, [this] { journal.push_back("fire " + name); });
    }

private:
    // Const, so it can't use Note. It can still append, because a const method leaves the target
    // of a reference member changeable.
    void FetchAhead() const override { journal.push_back("fetch " + name); }

    // The base class keeps its reference private, so this class holds its own to the same journal.
    Journal& journal;
    std::string name;
};

// A base class rather than a member of the fixture: bases are built in the order listed and
// destroyed in reverse. The journal thus exists before EngineTest and outlasts it, and a component
// may still write while the engine is torn down.
struct Journaled {
    Journal journal;
};

class SceneTest : protected Journaled, public EngineTest {
protected:
    Recorder& CreateRecorder() { return CreateObject().AddComponent<Recorder>(journal); }
    // Leaves the journal empty, so the next expectation sees only what was noted since.
    Journal TakeJournal() { return std::exchange(journal, {}); }
};

TEST_F(SceneTest, AFrameMakesItsCallsInOrder) {
    engine.GetScenes().Register(0, [this](Scene& scene) {
        auto& recorder = scene.CreateWith<BusyRecorder>("Recorder", journal);
        recorder.StartTimer("Timer", 0, [&recorder] { recorder.Note("timer"); });
    });
    engine.GetScenes().LoadScene(0);
    RunFrames(1);
    // The first frame has no physics step, and the timer doesn't fire in it although its delay is
    // 0.
    EXPECT_THAT(TakeJournal(), ElementsAre("loaded", "first", "frame", "late"));
    RunFrames(1);
    // "loaded" and "first" don't come again. The timer fires between the frame call and the late
    // one.
    EXPECT_THAT(TakeJournal(), ElementsAre("step", "frame", "timer", "late"));
}

TEST_F(SceneTest, TimersFireByDueTimeThenStartOrderAndCancelByName) {
    Recorder& recorder = CreateRecorder();
    // Two timers may share a name: the second "B" doesn't replace the first, and both fire. They
    // are due together, so the one started earlier goes first.
    recorder.StartTimer("B", 0.2, [&] { recorder.Note("second"); });
    recorder.StartTimer("Cancelled", 0.1, [&] { recorder.Note("never"); });
    recorder.StartTimer("B", 0.2, [&] { recorder.Note("third"); });
    recorder.StartTimer("Cancelled", 0.1, [&] { recorder.Note("never"); });
    // Started last but due first. With frames of 1/60 s, eleven frames reach 0.183 s and the
    // twelfth reaches 0.2 s, so all three fire in one frame and only the sorting by due time puts
    // this one in front.
    recorder.StartTimer("A", 0.19, [&] { recorder.Note("first"); });
    // One call ends both timers of that name.
    recorder.CancelTimer("Cancelled");
    RunFrames(11);
    EXPECT_THAT(journal, IsEmpty());
    RunFrames(1);
    EXPECT_THAT(journal, ElementsAre("first", "second", "third"));
    EXPECT_TRUE(recorder.IsIdle());
}

TEST_F(SceneTest, ARepeatingTimerDoesNotDriftAndCanCancelItself) {
    Recorder& recorder = CreateRecorder();
    int ticks = 0;
    // The period is no whole number of frames. With frames of 1/60 s, counting each period from
    // the frame that fired would stretch 0.07 s to five frames, or 0.083 s, and give 840 ticks in
    // 70 s. Counting from the due time gives 70 / 0.07 = 1000.
    recorder.StartRepeatingTimer("Tick", 0.07, 0.07, [&] {
        if (++ticks == 1001) recorder.CancelTimer("Tick");
    });
    Run(70s);
    EXPECT_EQ(ticks, 1000);
    Run(1s);
    // Tick 1001 cancels the timer from inside its own callback. Otherwise this second would bring
    // about 14 ticks.
    EXPECT_EQ(ticks, 1001);
}

TEST_F(SceneTest, TimeScaleZeroStopsTimeButNotFrames) {
    engine.GetClock().SetTimeScale(0);
    Recorder& recorder = CreateRecorder();
    recorder.StartRoutine(recorder.Story());
    Run(5s);
    // The waits for a frame end while time stands still, but the wait for a second doesn't: the
    // five seconds run here count for nothing towards it.
    EXPECT_THAT(TakeJournal(), ElementsAre("started", "next frame", "end of frame"));
    engine.GetClock().SetTimeScale(1);
    Run(1s);
    EXPECT_THAT(journal, ElementsAre("a second later"));
}

TEST_F(SceneTest, DestroyingEndsCallsTimersRoutinesAndHandlesAtOnce) {
    SceneObject& parent = CreateObject();
    auto& recorder = parent.CreateChild("Child").AddComponent<BusyRecorder>(journal);
    const Handle<Recorder> handle = recorder;
    recorder.StartRepeatingTimer("Tick", 0, 0.1, [&] { recorder.Note("tick"); });
    // The routine runs up to its first wait within this call, which is why "started" is noted
    // although no frame has run.
    recorder.StartRoutine(recorder.Story());
    parent.Destroy();
    // Checked before any frame runs: the handle has to be empty as soon as Destroy returns, even
    // though only the parent was destroyed.
    EXPECT_FALSE(handle);

    CreateRecorder();  // Takes over the slot.
    Run(2s);
    // The newcomer in the slot must not bring the old handle back to life.
    EXPECT_FALSE(handle);
    EXPECT_THAT(journal, ElementsAre("started", "disabled"));
    EXPECT_EQ(engine.GetScheduler().CountPending(), 0u);
}

// A child made on a destroyed object, or moved under one, is freed with it at the end of the frame, so it
// has to end at once as well: a timer left behind would fire on freed memory.
TEST_F(SceneTest, WhatJoinsADestroyedObjectEndsWithIt) {
    for (const bool moved : {false, true}) {
        SceneObject& parent = CreateObject();
        parent.Destroy();
        SceneObject& child = moved ? CreateObject() : parent.CreateChild("Child");
        if (moved) child.SetParent(parent);
        // Taken once the object has joined the destroyed parent, so it has to be empty from the
        // start.
        const Handle<SceneObject> handle = child;
        auto& recorder = child.AddComponent<BusyRecorder>(journal);
        recorder.StartTimer("Tick", 0.1, [] { ADD_FAILURE() << "a timer of a freed component fired"; });

        EXPECT_FALSE(handle) << (moved ? "moved" : "made");
        EXPECT_FALSE(recorder.IsActive());
        Run(1s);
        // Not even "disabled" is noted, as the component was not active.
        EXPECT_THAT(TakeJournal(), IsEmpty());
        EXPECT_EQ(engine.GetScheduler().CountPending(), 0u);
    }
}

TEST_F(SceneTest, ATimerMayDestroyItsOwner) {
    Recorder& recorder = CreateRecorder();
    // The callback must stay whole until it returns, though it destroys the component that owns
    // the timer. The captured string is too long for the usual small-string buffers, so its text
    // lies on the heap, and reading it after an early release would touch freed memory.
    recorder.StartRepeatingTimer("Tick", 0, 0.1,
                                 [&recorder, last = std::string("still readable, to the end")] {
                                     recorder.GetObject().Destroy();
                                     recorder.Note(last.c_str());
                                 });
    Run(1s);
    EXPECT_THAT(journal, ElementsAre("still readable, to the end"));
}

// The scheduler asks a component ahead of its timer, but never one whose timer has ended: it may be gone.
TEST_F(SceneTest, AComponentIsAskedAheadOfItsTimerUnlessTheTimerHasEnded) {
    std::vector<Forecaster*> forecasters;
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) {
        forecasters.push_back(&CreateObject().AddComponent<Forecaster>(journal, name));
        forecasters.back()->StartForecast();
    }
    forecasters[2]->GetObject().Destroy();
    forecasters[3]->CancelTimer("Forecast");
    RunFrames(1);  // frees the destroyed one
    Run(1s);

    // A superset, because the number and timing of the fetches are left open; only the firings are
    // fixed.
    EXPECT_THAT(journal, testing::IsSupersetOf({"fire a", "fire b", "fire e", "fire f"}));
    EXPECT_THAT(journal, testing::Contains(testing::StartsWith("fetch")));
    for (const char* gone : {"c", "d"}) {
        EXPECT_THAT(journal, testing::Not(testing::Contains(testing::EndsWith(gone)))) << gone;
    }
    for (auto fetch = journal.begin(); fetch != journal.end(); ++fetch) {
        if (!fetch->starts_with("fetch")) continue;
        // Dropping the five letters of "fetch" leaves the space and the name, so "fetch a" becomes
        // "fire a". Each timer fires once, so a fetch noted after its firing finds no match
        // further on.
        const std::string fire = "fire" + fetch->substr(5);
        EXPECT_NE(std::find(fetch, journal.end(), fire), journal.end()) << *fetch << " came after its firing";
    }
}

TEST_F(SceneTest, AnAdditiveLoadWaitsAtNinetyPercentAndKeptObjectsSurvive) {
    SceneManager& scenes = engine.GetScenes();
    Handle<SceneObject> kept;
    Handle<SceneObject> ordinary;
    scenes.Register(0, [&](Scene& scene) {
        kept = scene.CreateObject("Kept");
        kept->KeepAcrossScenes();
        ordinary = scene.CreateObject("Ordinary");
    });
    scenes.Register(1, [](Scene&) {});
    scenes.LoadScene(0);
    const std::shared_ptr<SceneLoad> load = scenes.LoadSceneAdditive(1);
    // Holds the finished load back: progress stops at 0.9 and done stays false until this is set
    // again.
    load->allowActivation = false;
    Run(1s);
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(load->done);

    load->allowActivation = true;
    RunFrames(1);
    EXPECT_TRUE(load->done);
    // An additive load leaves the objects of the scene already there alone.
    EXPECT_TRUE(ordinary);

    scenes.UnloadScene(*scenes.GetActiveScene());
    RunFrames(1);
    // With scene 0 unloaded, the remaining scene becomes the active one.
    EXPECT_EQ(scenes.GetActiveScene()->GetIndex(), 1);
    EXPECT_FALSE(ordinary);
    EXPECT_TRUE(kept);
}

TEST_F(SceneTest, AReplacingLoadAskedForByABuilderDropsTheOtherLoadsOfItsFrame) {
    SceneManager& scenes = engine.GetScenes();
    Handle<SceneObject> stray;
    // Scene 2 is asked for while scene 0 is being built and the load of scene 1 is still
    // outstanding. That load must never report done, and nothing from its builder may be left.
    scenes.Register(0, [&](Scene&) { scenes.LoadScene(2); });
    scenes.Register(1, [&](Scene& scene) { stray = scene.CreateObject("Stray"); });
    scenes.Register(2, [](Scene&) {});
    scenes.LoadSceneAdditive(0);
    const std::shared_ptr<SceneLoad> dropped = scenes.LoadSceneAdditive(1);
    RunFrames(3);
    EXPECT_EQ(scenes.GetActiveScene()->GetIndex(), 2);
    EXPECT_FALSE(dropped->done);
    EXPECT_FALSE(stray);
}

TEST_F(SceneTest, AChildIsMirroredTurnedAndMovedWithItsParent) {
    SceneObject& parent = CreateObject("Parent", {10, 5});
    SceneObject& child = parent.CreateChild("Child", {2, 0});
    parent.SetScale({-1, 1});
    parent.SetRotation(90);
    // The offset (2, 0) is mirrored to (-2, 0), turned by 90 degrees to (0, -2) and added to (10,
    // 5), which gives (10, 3). Turning before mirroring would give (10, 7).
    EXPECT_LT(Distance(child.GetPosition(), {10, 3}), 1e-5);
    child.SetPosition({9, 5});
    // The way back: (9, 5) lies (-1, 0) from the parent, and turning that by -90 degrees gives (0,
    // 1), which mirroring x leaves as it is.
    EXPECT_LT(Distance(child.GetLocalPosition(), {0, 1}), 1e-5);
}

}  // namespace
}  // namespace brindlecot
