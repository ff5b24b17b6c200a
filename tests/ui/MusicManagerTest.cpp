/*
 * Follows the music through menus and worlds: when the theme goes on or starts again, how the
 * songs of a world are cycled, and how stored switches and volumes act. Scenes are reduced to a
 * music manager each, and time is simulated, so minutes of music can be run through and plays
 * counted.
 */
#include "core/Scenes.h"
#include "core/StoredSettings.h"
#include "engine/audio/AudioSource.h"
#include "support/SoundTest.h"
#include "ui/MusicManager.h"

namespace brindlecot {
namespace {

class MusicManagerTest : public SoundTest {
protected:
    /// Loads a scene that, like the real ones, brings a manager of its own.
    void Enter(int sceneIndex) {
        engine.GetScenes().Register(sceneIndex,
                                    [](Scene& scene) { scene.CreateWith<MusicManager>("Music"); });
        engine.GetScenes().LoadScene(sceneIndex);
        RunFrames(3);
    }

    static AudioSource& GetSource() {
        // Looked up afresh on each call, since every scene brings another manager and the current
        // instance may have changed.
        return *MusicManager::instance->GetObject().GetComponent<AudioSource>();
    }

    /// Whole seconds until the music is, or is not, playing; an hour at most.
    int WaitUntilPlaying(bool playing) {
        // Gives 0 if the state already holds, and 3600 if it never comes, which is far outside the
        // pause the cycle test accepts.
        int seconds = 0;
        for (; GetSource().IsPlaying() != playing && seconds < 3600; ++seconds) Run(1s);
        return seconds;
    }

    const std::vector<std::string> clips = MusicManager::PackagedClips();
};

TEST_F(MusicManagerTest, TheThemePlaysOnThroughTheMenusAndRestartsOnlyAfterAWorld) {
    Enter(Scenes::kLaunch);
    Enter(Scenes::kMenu);
    Run(200s);
    EXPECT_TRUE(GetSource().IsPlaying());
    // Two scenes brought two managers, yet the theme was started only once.
    EXPECT_EQ(audio.CountPlays(clips[0]), 1);

    Enter(Scenes::kCreative);
    EXPECT_NE(GetSource().GetClip()->name, clips[0]);
    Enter(Scenes::kMenu);
    Run(400s);
    EXPECT_EQ(GetSource().GetClip()->name, clips[0]);
    EXPECT_EQ(audio.CountPlays(clips[0]), 2);
}

TEST_F(MusicManagerTest, EachCyclePlaysEverySongOnceWithPausesAndOnlyTheFirstLeavesOutTheTheme) {
    Enter(Scenes::kMenu);
    Enter(Scenes::kSurvival);
    // The theme, clips[0], has just been heard in the menu, so the first cycle holds only the
    // rest. The second holds every clip.
    for (const auto& cycle : {std::vector(clips.begin() + 1, clips.end()), clips}) {
        std::vector<std::string> played;
        while (played.size() < cycle.size()) {
            // The name is noted while the song plays; then its end and the following pause are
            // waited out. Counting in whole seconds can miss the true length by up to one.
            played.push_back(GetSource().GetClip()->name);
            WaitUntilPlaying(false);
            EXPECT_THAT(WaitUntilPlaying(true), testing::AllOf(testing::Ge(29), testing::Le(181)));
        }
        EXPECT_THAT(played, testing::UnorderedElementsAreArray(cycle));
    }
}

TEST_F(MusicManagerTest, StoredSwitchesSilenceTheMenusAndAVolumeSetMeanwhileIsKept) {
    audio.Open(AudioOutput::Loopback);
    StoredSettings::kMusicOn.SetOn(false);
    StoredSettings::kEffectsOn.SetOn(false);
    Enter(Scenes::kMenu);
    // The volume is set while music is off, so it must be remembered without being heard.
    // Switching music on then brings back -6.
    MusicManager::instance->SetMasterVolume(-6);
    audio.PlayOneShot("chapter_complete");
    EXPECT_TRUE(IsSilent());
    MusicManager::instance->ToggleMusicOn(true);
    EXPECT_EQ(audio.GetMixer().GetValue(kMasterMusicVolume), -6);
    EXPECT_GT(Listen(2s).left, kAudible);
}

}  // namespace
}  // namespace brindlecot
