#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBuffer.h"
#include "engine/audio/AudioOutput.h"

namespace brindlecot {

class AudioChannel;
struct AudioClip;

/// The open sound output, with the short clips it has decoded so far. At most one exists at a time.
class AudioDevice {
public:
    /// More sounds than this at once are not heard.
    static constexpr std::size_t kMaxChannels = 64;

    /// Null when the machine has no such output.
    [[nodiscard]] static std::unique_ptr<AudioDevice> Open(AudioOutput output);
    ~AudioDevice();

    /// Short clips are decoded once and kept; long ones are streamed.
    [[nodiscard]] std::unique_ptr<AudioChannel> CreateChannel(const AudioClip& clip);
    /// Mixes the next stretch of a loopback device, left and right samples alternating.
    [[nodiscard]] std::vector<float> Render(float seconds);
    /// Holds every sound where it is, or lets them all go on. An output that cannot pause plays on.
    void SetPaused(bool paused);

private:
    struct Context;

    explicit AudioDevice(std::unique_ptr<Context> opened);

    std::unique_ptr<Context> context;
    std::map<std::string, AudioBuffer> decodedClips;
    bool paused = false;
};

}  // namespace brindlecot
