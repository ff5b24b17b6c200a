#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/scene/Handle.h"

namespace brindlecot {

class SceneObject;
struct AudioClip;

/// What to play, and how. A playing sound follows changes to everything but its clip.
struct Sound {
    const AudioClip* clip = nullptr;
    float volume = 1;
    float pitch = 1;  ///< A factor on both frequency and speed.
    bool looping = false;
    MixerGroup group = MixerGroup::Effects;
    Handle<SceneObject> emitter;  ///< Where the sound comes from; none for one heard the same everywhere.
};

}  // namespace brindlecot
