/*
 * Opens the speakers or an in-memory loopback through OpenAL and makes its context current, which
 * the buffers and channels then work in. Channels either share a buffer decoded once per clip name
 * or stream their file. Loopback sound is mixed only when `Render` asks for it.
 */
#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>

#include "engine/audio/AudioChannel.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/VorbisReader.h"

namespace brindlecot {
namespace {

constexpr float kLongestKeptSeconds = 10;
constexpr int kLoopbackRate = 44100;
// Pairs of attribute and value, ended by the 0.
constexpr std::array<ALCint, 7> kLoopbackFormat{ALC_FORMAT_CHANNELS_SOFT,
                                                ALC_STEREO_SOFT,
                                                ALC_FORMAT_TYPE_SOFT,
                                                ALC_FLOAT_SOFT,
                                                ALC_FREQUENCY,
                                                kLoopbackRate,
                                                0};

void Release(ALCcontext* context) {
    // A context must not be current when it is destroyed.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

}  // namespace

struct AudioDevice::Context {
    // Members are destroyed in reverse order, so the context goes before its device.
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&Release)> current{nullptr, Release};
};

std::unique_ptr<AudioDevice> AudioDevice::Open(AudioOutput output) {
    const bool loopback = output == AudioOutput::Loopback;
    auto opened = std::make_unique<Context>();
    opened->device.reset(loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr));
    if (!opened->device) return nullptr;
    opened->current.reset(
        alcCreateContext(opened->device.get(), loopback ? kLoopbackFormat.data() : nullptr));
    if (!opened->current || !alcMakeContextCurrent(opened->current.get())) return nullptr;
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(opened)));
}

AudioDevice::AudioDevice(std::unique_ptr<Context> opened) : context(std::move(opened)) {}

AudioDevice::~AudioDevice() = default;

std::unique_ptr<AudioChannel> AudioDevice::CreateChannel(const AudioClip& clip) {
    // A clip of exactly 10 seconds is still kept.
    if (clip.length > kLongestKeptSeconds) return std::make_unique<AudioChannel>(clip);
    // Channels refer to the buffer in the map, whose entries do not move when others are added.
    const auto [entry, isNew] = decodedClips.try_emplace(clip.name);
    if (isNew) {
        VorbisReader reader(clip.file);
        entry->second.Fill(reader, reader.CountFrames());
    }
    return std::make_unique<AudioChannel>(entry->second);
}

std::vector<float> AudioDevice::Render(float seconds) {
    // Half a second gives 22050 frames, and so 44100 floats.
    const auto frames = static_cast<ALCsizei>(seconds * kLoopbackRate);
    std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
    // While paused, the samples stay 0: the caller gets silence of the full length and the mix
    // does not move on.
    if (!paused) alcRenderSamplesSOFT(context->device.get(), samples.data(), frames);
    return samples;
}

void AudioDevice::SetPaused(bool pause) {
    if (pause == paused) return;
    // Recorded even if the device lacks the extension, as `Render` relies on it.
    paused = pause;
    ALCdevice* device = context->device.get();
    if (alcIsExtensionPresent(device, "ALC_SOFT_pause_device") == ALC_FALSE) return;
    if (paused) {
        alcDevicePauseSOFT(device);
    } else {
        alcDeviceResumeSOFT(device);
    }
}

}  // namespace brindlecot
