#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/Sound.h"
#include "engine/scene/Component.h"

namespace brindlecot {

/// Plays one clip at a time, and stops when it is disabled. It starts out in the effects group, heard the
/// same everywhere. Every setting but the clip also reaches the sound that is playing.
class AudioSource : public Component {
public:
    /// Chooses what the next `Play` plays. Throws `AssetError` when there is no such clip.
    void SetClip(std::string_view name);
    /// Null until one is set.
    [[nodiscard]] const AudioClip* GetClip() const { return sound.clip; }

    void SetVolume(float volume) { Set(&Sound::volume, volume); }
    void SetPitch(float pitch) { Set(&Sound::pitch, pitch); }
    void SetLooping(bool looping) { Set(&Sound::looping, looping); }
    [[nodiscard]] bool IsLooping() const { return sound.looping; }
    void SetGroup(MixerGroup group) { Set(&Sound::group, group); }
    /// A positional sound is heard from where its object is.
    void SetPositional(bool positional);

    /// Starts the clip from its beginning. Does nothing without a clip, or while inactive.
    void Play();
    void Play(std::string_view clipName);
    void Stop();
    [[nodiscard]] bool IsPlaying() const { return !playing.expired(); }

private:
    void OnDisable() override { Stop(); }

    template <class T>
    void Set(T Sound::* setting, const T& value) {
        sound.*setting = value;
        if (const auto current = playing.lock()) (*current).*setting = value;
    }

    Sound sound;
    std::weak_ptr<Sound> playing;
};

}  // namespace brindlecot
