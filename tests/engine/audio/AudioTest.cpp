/*
 * Checks playback, mixing, positioning, streaming and errors of the audio engine. Tests that judge
 * sound open the loopback output and measure the level of what they read back, mostly as a ratio
 * to an earlier level, so the loudness of the clip itself cancels out. The others open no output
 * and go by the state of the source or the mixer.
 */
#include <fstream>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/VorbisReader.h"
#include "engine/platform/AssetError.h"
#include "support/SoundTest.h"

namespace brindlecot {
namespace {

class AudioTest : public SoundTest {
protected:
    AudioSource& source = CreateObject().AddComponent<AudioSource>();

    /// The level of one turn of a loop, played from its start.
    Level ListenToLoop() {
        source.SetLooping(true);
        // Starting afresh each time makes two calls measure the same stretch of the clip, so their
        // levels can be compared.
        source.Play("eat");
        return Listen(1s);
    }
};

TEST_F(AudioTest, ASoundLastsItsLengthOverItsPitchWithNoDeviceAndWhileTheGameIsPaused) {
    engine.GetClock().SetTimeScale(0);
    source.SetPitch(2);
    source.Play("chapter_complete");
    // At pitch 2 the clip takes half its length. The two checks lie 50 ms before and 50 ms after
    // that moment.
    Run(1s * source.GetClip()->length / 2 - 50ms);
    EXPECT_TRUE(source.IsPlaying());
    Run(100ms);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(audio.CountPlays("chapter_complete"), 1);
}

TEST_F(AudioTest, ALoopIsHeardUntilItsObjectIsDestroyed) {
    audio.Open(AudioOutput::Loopback);
    ListenToLoop();
    EXPECT_GT(Listen(1s).left, kAudible);
    source.GetObject().Destroy();
    EXPECT_TRUE(IsSilent());
}

TEST_F(AudioTest, WhileTheAppIsAwayItsSoundHoldsStillAndGoesOnWhenItComesBack) {
    audio.Open(AudioOutput::Loopback);
    ListenToLoop();
    engine.NotifyPause(true);
    ASSERT_TRUE(engine.IsSuspended());
    const auto away = audio.ReadLoopback(1);
    EXPECT_TRUE(std::ranges::all_of(away, [](float sample) { return sample == 0; }));
    engine.NotifyPause(false);
    EXPECT_GT(Listen(1s).left, kAudible);
}

TEST_F(AudioTest, VolumeAndMixerLevelMultiplyAndOtherGroupsAreLeftAlone) {
    audio.Open(AudioOutput::Loopback);
    const float full = ListenToLoop().left;
    // The source is not in the music group yet, so this must not affect it until SetGroup below.
    audio.GetMixer().SetValue(kMasterMusicVolume, kSilentDecibels);
    audio.GetMixer().SetValue(kMasterEffectsVolume, -20);
    source.SetVolume(0.5F);
    // -20 decibels is a factor of 0.1, and 0.1 * 0.5 = 0.05.
    EXPECT_NEAR(ListenToLoop().left / full, 0.05, 0.005);
    source.SetGroup(MixerGroup::Music);
    EXPECT_TRUE(IsSilent());
}

TEST_F(AudioTest, APositionalSoundComesFromItsSideAndFadesAsTheListenerStandsBack) {
    audio.Open(AudioOutput::Loopback);
    auto& listener = CreateObject("Ears", {100, 0}).AddComponent<AudioListener>();
    source.SetPositional(true);
    source.GetObject().SetPosition({108, 0});
    const Level right = ListenToLoop();
    EXPECT_GT(right.right, 2 * right.left);

    // Source and listener now share a position, so only the depth can account for the drop to a
    // quarter.
    source.GetObject().SetPosition({100, 0});
    const float close = ListenToLoop().left;
    listener.SetDepth(64);
    EXPECT_NEAR(ListenToLoop().left / close, 0.25, 0.03);
}

TEST_F(AudioTest, AStreamedSongSurvivesAStallAndLoops) {
    audio.Open(AudioOutput::Loopback);
    source.SetLooping(true);
    // Makes one turn of the song an eighth of its length, which keeps the wait for the loop short.
    source.SetPitch(8);
    source.Play("music/lantern_light");
    RunFrames(1);
    // Draws sound without running a frame in between, which is the stall.
    std::ignore = audio.ReadLoopback(1);
    Run(100ms);
    EXPECT_GT(Listen(1s).left, kAudible);
    // A whole turn, so the check after it hears the song beyond its loop point.
    Listen(1s * source.GetClip()->length / 8);
    EXPECT_GT(Listen(1s).left, kAudible);
}

TEST_F(AudioTest, ASnapshotIsReachedOverItsTransitionTime) {
    AudioMixer& mixer = audio.GetMixer();
    mixer.TransitionTo({.ambienceDecibels = 0}, 2);
    Run(1s);
    // Halfway in time is halfway in gain, from 0 to 1, and not halfway in decibels.
    EXPECT_NEAR(mixer.GetGain(MixerGroup::Ambience), 0.5, 0.01);
    Run(1.1s);
    EXPECT_EQ(mixer.GetGain(MixerGroup::Ambience), 1);
    mixer.SetValue(kMasterEffectsVolume, kSilentDecibels);
    // The master effects value governs the ambience group too.
    EXPECT_EQ(mixer.GetGain(MixerGroup::Ambience), 0);
}

TEST_F(AudioTest, AMissingOrDamagedClipNamesItsFile) {
    using testing::HasSubstr;
    using testing::ThrowsMessage;
    EXPECT_THAT([&] { audio.PlayOneShot("nothing"); }, ThrowsMessage<AssetError>(HasSubstr("nothing.ogg")));
    const auto damaged = folder.GetPath() / "damaged.ogg";
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the reader opens it. It begins with the mark of an Ogg page, so that mark alone must not be
    // enough.
    std::ofstream(damaged) << "OggS and no more";
    EXPECT_THAT([&] { VorbisReader{damaged}; }, ThrowsMessage<AssetError>(HasSubstr("damaged.ogg")));
}

}  // namespace
}  // namespace brindlecot
