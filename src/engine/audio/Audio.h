#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/Sound.h"
#include "engine/scene/Handle.h"

namespace brindlecot {

class AudioChannel;
class AudioDevice;
class AudioListener;

/// The engine's sound. A sound lasts by the engine's unscaled clock and the device only follows, so a run is
/// the same with speakers or without. Until a device is opened nothing is decoded.
class Audio {
public:
    Audio();
    ~Audio();

    /// Ends whatever is playing. A machine without that output stays silent.
    void Open(AudioOutput output);
    /// The next stretch of the loopback's mix, left and right samples alternating.
    [[nodiscard]] std::vector<float> ReadLoopback(float seconds);

    /// The packaged clip "sounds/<name>.ogg". Throws `AssetError` when it is missing or damaged.
    [[nodiscard]] const AudioClip& GetClip(std::string_view name);
    [[nodiscard]] AudioMixer& GetMixer() { return mixer; }

    /// The result steers the sound, and expires when the sound has ended.
    std::weak_ptr<Sound> Play(const Sound& sound);
    void Stop(const std::weak_ptr<Sound>& sound);
    /// Plays an interface sound, which belongs to no object and so outlasts its scene.
    void PlayOneShot(std::string_view clipName, float volume = 1);
    /// How often a clip has been started.
    [[nodiscard]] int CountPlays(std::string_view clipName) const;

    /// Positional sounds are heard from the listener given last, for as long as it is enabled.
    void SetListener(Handle<AudioListener> newListener) { listener = newListener; }

    void Update(float unscaledSeconds);
    /// While the app is away, the device holds every sound where it is.
    void SetSuspended(bool away);

private:
    struct Voice {
        std::shared_ptr<Sound> sound;
        double position = 0;                    ///< Seconds into the clip.
        std::unique_ptr<AudioChannel> channel;  ///< Null when there is no device, or it had no channel free.
        bool started = false;
    };

    void UpdateChannel(Voice& voice) const;

    AudioMixer mixer;
    Handle<AudioListener> listener;
    std::map<std::string, AudioClip, std::less<>> clips;
    std::map<std::string, int, std::less<>> playCounts;
    std::unique_ptr<AudioDevice> device;
    std::vector<Voice> voices;  ///< Declared after the device, whose channels they must give back first.
    bool suspended = false;
};

}  // namespace brindlecot
