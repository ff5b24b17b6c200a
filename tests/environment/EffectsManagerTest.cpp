/*
 * Plays effects on one EffectsManager and counts the child objects it keeps for them, then checks
 * the mixer level and the sound that comes out. A frame runs before the sources are counted, so
 * that finished or replaced ones are gone by then.
 */
#include "core/StoredSettings.h"
#include "environment/EffectsManager.h"
#include "support/SoundTest.h"

namespace brindlecot {
namespace {

class EffectsManagerTest : public SoundTest {
protected:
    void Play(SoundEffect effect, Vec2 position, int layer, bool looping = false) {
        effects.PlayNewSoundEffect(effect, 1, 1, looping, position, layer);
    }

    std::size_t CountSources() {
        RunFrames(1);
        return effects.GetObject().GetChildren().size();
    }

    float GetMixerLevel() { return audio.GetMixer().GetValue(kMasterEffectsVolume); }

    EffectsManager& effects = CreateObject().AddComponent<EffectsManager>();
};

TEST_F(EffectsManagerTest, ANewSoundReplacesOnlyTheOneAtItsPositionAndLayer) {
    Play(SoundEffect::DoorOpen, {2, 3}, 1);
    Play(SoundEffect::DoorClose, {2, 3}, 1);
    EXPECT_EQ(CountSources(), 1U);
    Play(SoundEffect::DoorClose, {2, 3}, 2);
    Play(SoundEffect::DoorClose, {2, 3.5F}, 1);
    EXPECT_EQ(CountSources(), 3U);
    EXPECT_EQ(audio.CountPlays("door_close"), 3);
}

TEST_F(EffectsManagerTest, FinishedSoundsAreClearedAwayWhileALoopStaysAtNoCost) {
    // Placed at x = -1 so that none of the numbered effects, which start at x = 0, shares its
    // position and replaces it.
    Play(SoundEffect::Splash, {-1, 0}, 0, true);
    for (int number = 0; number <= static_cast<int>(SoundEffect::RainCall); ++number) {
        Play(static_cast<SoundEffect>(number), {static_cast<float>(number), 0}, 0);
        Run(6s);
        EXPECT_EQ(CountSources(), 1U);
        EXPECT_TRUE(effects.IsIdle());
    }
}

TEST_F(EffectsManagerTest, TheStoredVolumeIsHeldBackWhileTheEffectsAreOff) {
    StoredSettings::kEffectsOn.SetOn(false);
    // The volume is stored while the effects are off: the mixer stays silent, yet -12 is what it
    // takes once they are toggled on.
    StoredSettings::kEffectsVolume.Set(-12);
    RunFrames(1);
    EXPECT_EQ(GetMixerLevel(), kSilentDecibels);
    effects.toggleEffectOn(true);
    EXPECT_EQ(GetMixerLevel(), -12);
}

TEST_F(EffectsManagerTest, RainIsHeardAtItsLevelEvenWhenSetBeforeTheFirstFrame) {
    audio.Open(AudioOutput::Loopback);
    effects.RainChange(1);
    effects.RainChange(4);
    const float light = Listen(2s).left;
    EXPECT_GT(light, kAudible);
    effects.RainChange(3);
    // Level 3 is the louder one here: it has to give more than twice the sound of level 4.
    EXPECT_GT(Listen(2s).left, 2 * light);
    effects.RainChange(0);
    Listen(500ms);
    EXPECT_TRUE(IsSilent());
}

}  // namespace
}  // namespace brindlecot
