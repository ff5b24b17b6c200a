/*
 * Makes the component the one that positional sounds are heard from, each time it is enabled.
 */
#include "engine/audio/AudioListener.h"

#include "engine/Engine.h"
#include "engine/audio/Audio.h"

namespace brindlecot {

void AudioListener::OnEnable() {
    GetEngine().GetAudio().SetListener(this);
}

}  // namespace brindlecot
