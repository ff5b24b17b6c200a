#include "engine/audio/AudioChannel.h"

#include <AL/al.h>

#include <array>

#include "engine/audio/AudioBuffer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/VorbisReader.h"

namespace brindlecot {
namespace {

/// Sounds are at full volume up to this many cells away, which covers the usual view, and fall off beyond.
constexpr float kFullVolumeDistance = 16;

/// Together about three seconds, so that music plays on through the long frames of a scene load.
constexpr int kStreamBuffers = 16;
constexpr int kFramesPerBuffer = 8192;

}  // namespace

/// A ring of buffers, which the device hands back in the order in which they were queued.
struct AudioChannel::Stream {
    explicit Stream(const AudioClip& clip) : reader(clip.file) {}

    /// Fills the next buffer of the ring; null at the end of a clip that does not loop.
    const AudioBuffer* DecodeNext(bool looping) {
        AudioBuffer& buffer = buffers[next];
        if (!buffer.Fill(reader, kFramesPerBuffer)) {
            if (!looping) return nullptr;
            reader.Rewind();
            if (!buffer.Fill(reader, kFramesPerBuffer)) return nullptr;
        }
        next = (next + 1) % buffers.size();
        return &buffer;
    }

    VorbisReader reader;
    std::array<AudioBuffer, kStreamBuffers> buffers;
    std::size_t next = 0;
};

AudioChannel::AudioChannel() {
    alGenSources(1, &source);
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(source, AL_REFERENCE_DISTANCE, kFullVolumeDistance);
}

AudioChannel::AudioChannel(const AudioBuffer& buffer) : AudioChannel() {
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer.GetId()));
}

AudioChannel::AudioChannel(const AudioClip& clip) : AudioChannel() {
    stream = std::make_unique<Stream>(clip);
}

AudioChannel::~AudioChannel() {
    alDeleteSources(1, &source);
}

void AudioChannel::Update(const ChannelState& state) {
    alSourcef(source, AL_GAIN, state.gain);
    alSourcef(source, AL_PITCH, state.pitch);
    alSource3f(source, AL_POSITION, state.offset.x, state.offset.y, -state.depth);
    if (stream) {
        Feed(state.looping);
        return;
    }
    alSourcei(source, AL_LOOPING, state.looping ? AL_TRUE : AL_FALSE);
    if (Query(AL_SOURCE_STATE) == AL_INITIAL) alSourcePlay(source);
}

void AudioChannel::Feed(bool looping) {
    for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint id = 0;
        alSourceUnqueueBuffers(source, 1, &id);
    }
    for (int queued = Query(AL_BUFFERS_QUEUED); queued < kStreamBuffers; ++queued) {
        const AudioBuffer* buffer = stream->DecodeNext(looping);
        if (!buffer) break;
        const ALuint id = buffer->GetId();
        alSourceQueueBuffers(source, 1, &id);
    }
    // A source stops when it runs dry, so this both starts the stream and resumes it after a stall.
    if (Query(AL_SOURCE_STATE) != AL_PLAYING && Query(AL_BUFFERS_QUEUED) > 0) alSourcePlay(source);
}

int AudioChannel::Query(int property) const {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

}  // namespace brindlecot
