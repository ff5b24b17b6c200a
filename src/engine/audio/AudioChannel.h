#pragma once

#include <memory>

#include "engine/math/Vec2.h"

namespace brindlecot {

class AudioBuffer;
struct AudioClip;

/// How a channel sounds at one moment.
struct ChannelState {
    float gain = 1;
    float pitch = 1;
    bool looping = false;
    Vec2 offset;      ///< From the listener to the sound, in the plane of the world.
    float depth = 0;  ///< How far in front of the listener that plane lies.
};

/// One playing of one clip on the open device. It starts at its first update and stops when destroyed.
class AudioChannel {
public:
    /// Plays samples that are already decoded, and that must outlive the channel.
    explicit AudioChannel(const AudioBuffer& buffer);
    /// Decodes the clip as it plays.
    explicit AudioChannel(const AudioClip& clip);
    ~AudioChannel();

    void Update(const ChannelState& state);

private:
    struct Stream;

    AudioChannel();
    void Feed(bool looping);
    [[nodiscard]] int Query(int property) const;

    unsigned source = 0;
    std::unique_ptr<Stream> stream;
};

}  // namespace brindlecot
