/*
 * Keeps a list of voices whose positions advance with `Update`, whether or not a device plays
 * them. `Play` copies the sound into a voice that owns it, and the caller steers that copy through
 * a weak pointer. Each update moves the mixer first, then passes every voice's current settings to
 * its channel, and finally drops the voices that have ended.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/audio/AudioChannel.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/VorbisReader.h"
#include "engine/platform/Log.h"
#include "engine/platform/Resources.h"
#include "engine/scene/SceneObject.h"

namespace brindlecot {

// Defined here because the device and channel types are incomplete in the header, and destroying
// the members needs them whole.
Audio::Audio() = default;
Audio::~Audio() = default;

void Audio::Open(AudioOutput output) {
    // Channels must go before the device they play on, and the old device closes before another
    // opens.
    voices.clear();
    device.reset();
    device = AudioDevice::Open(output);
    if (!device) return Log::Warning("No sound device could be opened; the game is silent");
    device->SetPaused(suspended);
}

void Audio::SetSuspended(bool away) {
    suspended = away;
    if (device) device->SetPaused(away);
}

std::vector<float> Audio::ReadLoopback(float seconds) {
    return device ? device->Render(seconds) : std::vector<float>();
}

const AudioClip& Audio::GetClip(std::string_view name) {
    // Map entries stay put, so the returned reference remains valid as more clips are added.
    if (const auto known = clips.find(name); known != clips.end()) return known->second;
    const auto file = Resources::GetRoot() / fmt::format("sounds/{}.ogg", name);
    return clips.emplace(name, AudioClip{std::string(name), file, VorbisReader(file).GetLength()})
        .first->second;
}

std::weak_ptr<Sound> Audio::Play(const Sound& sound) {
    ++playCounts[sound.clip->name];
    Voice voice{std::make_shared<Sound>(sound)};
    // Voices without a channel count towards the limit too, and one that starts without a channel
    // never gets one later.
    if (device && voices.size() < AudioDevice::kMaxChannels)
        voice.channel = device->CreateChannel(*sound.clip);
    return voices.emplace_back(std::move(voice)).sound;
}

void Audio::Stop(const std::weak_ptr<Sound>& sound) {
    // An expired pointer locks to null, which matches no voice.
    std::erase_if(voices, [stopped = sound.lock()](const Voice& voice) { return voice.sound == stopped; });
}

void Audio::PlayOneShot(std::string_view clipName, float volume) {
    Play({.clip = &GetClip(clipName), .volume = volume});
}

int Audio::CountPlays(std::string_view clipName) const {
    const auto count = playCounts.find(clipName);
    return count == playCounts.end() ? 0 : count->second;
}

void Audio::Update(float unscaledSeconds) {
    mixer.Advance(unscaledSeconds);
    for (Voice& voice : voices) {
        // A sound starts at the end of the frame that asked for it, so a long frame takes nothing from it.
        if (std::exchange(voice.started, true)) voice.position += unscaledSeconds * voice.sound->pitch;
        if (voice.channel) UpdateChannel(voice);
    }
    // At pitch 2, a clip of 3 seconds ends after 1.5.
    std::erase_if(voices, [](const Voice& voice) {
        return !voice.sound->looping && voice.position >= voice.sound->clip->length;
    });
}

void Audio::UpdateChannel(Voice& voice) const {
    const Sound& sound = *voice.sound;
    ChannelState state{sound.volume * mixer.GetGain(sound.group), sound.pitch, sound.looping};
    // Otherwise offset and depth stay 0, which places the sound at the listener.
    if (sound.emitter && listener && listener->IsActive()) {
        state.offset = sound.emitter->GetPosition() - listener->GetObject().GetPosition();
        state.depth = listener->GetDepth();
    }
    voice.channel->Update(state);
}

}  // namespace brindlecot
