/*
 * Owns one OpenAL buffer for its whole life and loads it with 16-bit samples from a reader.
 */
#include "engine/audio/AudioBuffer.h"

#include <AL/al.h>

#include "engine/audio/VorbisReader.h"

namespace brindlecot {

AudioBuffer::AudioBuffer() {
    alGenBuffers(1, &id);
}

AudioBuffer::~AudioBuffer() {
    alDeleteBuffers(1, &id);
}

bool AudioBuffer::Fill(VorbisReader& reader, int frames) {
    const auto samples = reader.Read(frames);
    // The buffer keeps its old samples in this case.
    if (samples.empty()) return false;
    alBufferData(id, reader.GetChannels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), reader.GetSampleRate());
    return true;
}

}  // namespace brindlecot
