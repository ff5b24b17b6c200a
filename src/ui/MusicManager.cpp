/*
 * Keeps one audio source across scenes and chooses what it plays as they load. Entering a world
 * starts a chain: PlayNextSong draws a clip, plays it and sets a timer that calls it again. The
 * next scene load breaks the chain, and a return to the menu brings back the looping theme.
 */
#include "ui/MusicManager.h"

#include "core/Scenes.h"
#include "core/StoredSettings.h"
#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"

namespace brindlecot {
namespace {

constexpr int kTheme = 0;
constexpr int kFirstWorldSong = 1;

constexpr float kMinTimeBetweenSongs = 30;
constexpr float kMaxTimeBetweenSongs = 180;
constexpr std::string_view kNextSongTimer = "PlayNextSong";

}  // namespace

std::vector<std::string> MusicManager::PackagedClips() {
    return {"music/menu_theme", "music/morning_meadow", "music/tinkers_bench", "music/lantern_light",
            "music/rain_on_the_roof"};
}

void MusicManager::OnCreate() {
    // A duplicate leaves before it has a source or has requested any calls.
    if (instance != this) return GetObject().Destroy();
    GetObject().KeepAcrossScenes();
    source = GetObject().AddComponent<AudioSource>();
    source->SetGroup(MixerGroup::Music);
    Request(Call::FirstFrame);
}

void MusicManager::OnFirstFrame() {
    Request(Call::SceneLoaded);
    StoredSettings::Save();
    // The theme is about to play, so the first cycle leaves it out: clips 1 to 4 of the packaged
    // five. Later cycles hold 0 to 4.
    StartCycle(kFirstWorldSong);
    control.LoadStored();
    // The menus click long before a world's effects manager exists to apply the player's choice.
    VolumeControl(VolumeControl::Kind::Effects).LoadStored();
    PlayTheme();
}

void MusicManager::OnSceneLoaded(Scene& scene) {
    // Otherwise a song still due from the last world could cut off the theme.
    CancelTimer(kNextSongTimer);
    const int index = scene.GetIndex();
    if (index == Scenes::kSurvival || index == Scenes::kCreative) {
        PlayNextSong();
        GameReached = true;
    } else if (index == Scenes::kMenu && std::exchange(GameReached, false)) {
        // Reading the flag also clears it, so a menu loaded with no world in between does not
        // restart the theme.
        PlayTheme();
    }
}

void MusicManager::PlayNextSong() {
    if (audioPlayedTracker.empty()) return;
    Random& random = GetEngine().GetRandom();
    const auto drawn =
        audioPlayedTracker.begin() + random.Range(0, static_cast<int>(audioPlayedTracker.size()));
    source->SetLooping(false);
    source->Play(audioClips[*drawn]);
    audioPlayedTracker.erase(drawn);
    if (audioPlayedTracker.empty()) StartCycle(kTheme);

    const float pause = random.Range(kMinTimeBetweenSongs, kMaxTimeBetweenSongs);
    // The pause counts from the clip's end: after a 120 s song the next starts 150 to 300 s from
    // its start.
    StartTimer(kNextSongTimer, source->GetClip()->length + pause, [this] { PlayNextSong(); });
}

void MusicManager::PlayTheme() {
    source->SetLooping(true);
    source->Play(audioClips[kTheme]);
}

void MusicManager::StartCycle(int firstClip) {
    for (int clip = firstClip; clip < std::ssize(audioClips); ++clip) audioPlayedTracker.push_back(clip);
}

}  // namespace brindlecot
