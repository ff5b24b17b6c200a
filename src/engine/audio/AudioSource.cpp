/*
 * Starts and stops a component's sound through the engine's audio, holding the playing one only
 * weakly.
 */
#include "engine/audio/AudioSource.h"

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/scene/SceneObject.h"

namespace brindlecot {

void AudioSource::SetClip(std::string_view name) {
    sound.clip = &GetEngine().GetAudio().GetClip(name);
}

void AudioSource::SetPositional(bool positional) {
    Set(&Sound::emitter, Handle<SceneObject>(positional ? &GetObject() : nullptr));
}

void AudioSource::Play() {
    // Runs even while inactive, and comes first because `playing` can track just one sound.
    Stop();
    if (sound.clip && IsActive()) playing = GetEngine().GetAudio().Play(sound);
}

void AudioSource::Play(std::string_view clipName) {
    SetClip(clipName);
    Play();
}

void AudioSource::Stop() {
    if (IsPlaying()) GetEngine().GetAudio().Stop(playing);
}

}  // namespace brindlecot
