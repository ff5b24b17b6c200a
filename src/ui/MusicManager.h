#pragma once

#include <string>
#include <vector>

#include "core/VolumeControl.h"
#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace brindlecot {

class AudioSource;

/// Plays the theme in the menus and shuffled songs in worlds, for the whole run of the app, and owns the
/// music volume and switch.
class MusicManager : public Component, public Singleton<MusicManager> {
public:
    /// The theme, then the world songs.
    static std::vector<std::string> PackagedClips();

    /// The first manager made stays; a later one destroys its own object.
    explicit MusicManager(std::vector<std::string> clips = PackagedClips())
        : Singleton(this, Keep::First), audioClips(std::move(clips)) {}

    /// In decibels; remembered while the music is off.
    void SetMasterVolume(float decibels) { control.SetVolume(decibels); }
    /// Songs go on being chosen and played, unheard, while the music is off.
    void ToggleMusicOn(bool musicOn) { control.SetOn(musicOn); }

    /// Plays a song that this cycle has not played yet, and schedules the one after it.
    void PlayNextSong();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnSceneLoaded(Scene& scene) override;
    void PlayTheme();
    void StartCycle(int firstClip);

    std::vector<std::string> audioClips;
    std::vector<int> audioPlayedTracker;  ///< The clips still to be played in this cycle.
    Handle<AudioSource> source;
    VolumeControl control{VolumeControl::Kind::Music};
    bool GameReached = false;  ///< A world has been entered since the theme last started.
};

}  // namespace brindlecot
