/*
 * Plays short clips on one animator and checks the value it shows, the events it fires and when it
 * falls idle. The fixture binds "value" to a float and counts "end" events. Key and event times
 * are fractions of the clip, so half of the two-second ramp shows 50.
 */
#include "engine/animation/Animator.h"
#include "support/EngineTest.h"

namespace brindlecot {
namespace {

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        // The last argument is what the property shows when no state drives it, as after Stop.
        animator.Bind("value", [this](float shown) { value = shown; }, -1);
        animator.OnEvent("end", [this] { ++ends; });
    }

    /// Two seconds from 0 to 100.
    static AnimationClip Ramp(Playback playback) {
        return AnimationClip{2, playback}
            .With("value", {{0, 0}, {1, 100}}, Easing::Linear)
            .WithEvent(1, "end");
    }

    Animator& animator = CreateObject().AddComponent<Animator>();
    float value = 0;
    int ends = 0;
};

TEST_F(AnimatorTest, AClipResumesFromAGivenTimeEndsOnceAndThenCostsNothing) {
    animator.AddState("Fill", Ramp(Playback::Once));
    animator.Play("Fill", 0.5f);
    EXPECT_EQ(value, 50);
    Run(0.5s);
    // Playing the current state again without a time doesn't restart it: 0.5 + 0.5 s / 2 s = 0.75.
    animator.Play("Fill");
    EXPECT_NEAR(animator.GetNormalisedTime(), 0.75f, 0.001f);
    Run(3s);
    EXPECT_EQ(value, 100);
    EXPECT_TRUE(animator.IsIdle());

    // A start far beyond the end must not fire the end event again.
    animator.Play("Fill", 100);
    Run(1s);
    EXPECT_EQ(ends, 1);
}

TEST_F(AnimatorTest, ALoopFollowsTheSpeedAndStandsStillInAPause) {
    animator.AddState("Spin", Ramp(Playback::Loop));
    animator.SetSpeed(2);
    animator.Play("Spin");
    Run(3.25s);
    engine.GetClock().SetTimeScale(0);
    Run(0.5s);
    // 3.25 s at double speed is 6.5 s of clip, or 3.25 turns: three ends and a value of 25. The
    // paused half second adds nothing.
    EXPECT_NEAR(value, 25, 0.1f);
    EXPECT_EQ(ends, 3);
}

TEST_F(AnimatorTest, AHigherLayerOverridesALowerOneUntilItIsReleased) {
    animator.AddState("Gauge", Ramp(Playback::Still));
    animator.AddState("Swing", Ramp(Playback::Release), 4);
    animator.Play("Gauge", 0.1f);
    animator.Play("Swing");
    Run(1s);
    EXPECT_NEAR(value, 50, 0.1f);
    Run(1.5s);
    // The upper clip ended after two seconds, so the lower layer's 10 shows again.
    EXPECT_NEAR(value, 10, 0.1f);
    animator.Stop();
    EXPECT_EQ(value, -1);
}

TEST_F(AnimatorTest, TransitionsFollowParametersFadeAndUseUpTriggersButNeverAMisspeltState) {
    animator.AddState("Idle", AnimationClip{1, Playback::Still}.With("value", {{0, 0}}));
    animator.AddState("Alert", AnimationClip{1, Playback::Still}.With("value", {{0, 100}}));
    animator.AddTransition(Animator::kAny, "Alert", {Condition::IsSet("Found")}, 1);
    animator.AddTransition("Alert", "Idle", {Condition::Above("Speed", 2)}, 0);
    // A misspelt state leaves the transition out rather than making it one from any state.
    animator.AddTransition("Idel", "Alert", {Condition::Above("Speed", 2)}, 0);
    animator.Play("Idle");
    Run(1s);
    animator.SetTrigger("Found");
    Run(0.5s);
    // Halfway through the one-second fade from 0 to 100.
    EXPECT_NEAR(value, 50, 0.1f);
    animator.SetFloat("Speed", 3);
    RunFrames(4);
    // Speed stays at 3, so the misspelt transition, if it counted as one from any state, would
    // lead back to "Alert". So would a trigger that had not been used up.
    EXPECT_EQ(animator.GetState(), "Idle");
    EXPECT_TRUE(animator.IsIdle());
}

}  // namespace
}  // namespace brindlecot
