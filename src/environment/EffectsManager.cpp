/*
 * Plays one-shot and looping sounds, each on a child object of its own, and fades the rain through
 * mixer snapshots. `AudioSourceArray` keeps one source for each layer and position, so a new sound
 * replaces the old one there. A repeating timer clears away finished one-shots and stops once none
 * are left.
 */
#include "environment/EffectsManager.h"

#include <array>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"

namespace brindlecot {
namespace {

/// In the order of `SoundEffect`.
constexpr auto kAudioClips =
    std::to_array<std::string_view>({"block_broken", "door_open", "door_close", "pickup", "splash",
                                     "block_placed", "chapter_complete", "rain_call"});
// Checks the number of clips but not their order, which must be kept by hand.
static_assert(kAudioClips.size() == static_cast<std::size_t>(SoundEffect::Count),
              "every sound effect has its clip");

/// No rain, light, medium and heavy.
constexpr std::array<MixerSnapshot, 4> kRainSnapshots{{{kSilentDecibels}, {-14}, {-8}, {-2}}};

/// The rain fades over one beat at this tempo.
constexpr float kBpmFadeInSpeed = 128;
// 60 / 128 is about 0.47 seconds.
constexpr float kTransitionIn = 60 / kBpmFadeInSpeed;

constexpr std::string_view kCheckTimer = "CheckSoundFinished";
constexpr double kCheckPeriod = 1;

}  // namespace

void EffectsManager::OnCreate() {
    rainSource = GetObject().AddComponent<AudioSource>();
    rainSource->SetGroup(MixerGroup::Ambience);
    rainSource->SetLooping(true);
    // At once rather than at the first frame, so that a level asked for before then stands.
    RainChange(0);
    Request(Call::FirstFrame);
}

void EffectsManager::OnFirstFrame() {
    control.LoadStored();
}

void EffectsManager::PlayNewSoundEffect(SoundEffect effect, float volume, float pitch, bool looping, Vec2 pos,
                                        int layer) {
    // Must come before the new entry is stored under the same key, or the old source would be
    // forgotten and a looping one would play on.
    RemoveOldSoundEffect(pos, layer);
    auto& source =
        GetObject().CreateChild("SoundEffect", GetObject().ToLocal(pos)).AddComponent<AudioSource>();
    source.SetPositional(true);
    source.SetVolume(volume);
    source.SetPitch(pitch);
    source.SetLooping(looping);
    source.Play(kAudioClips.at(static_cast<std::size_t>(effect)));
    // The key compares the coordinates exactly, so only the very same position replaces or removes
    // this sound.
    AudioSourceArray[{layer, pos.x, pos.y}] = source;
    if (!looping && !HasTimer(kCheckTimer)) {
        StartRepeatingTimer(kCheckTimer, 0, kCheckPeriod, [this] { CheckSoundFinished(); });
    }
}

void EffectsManager::RemoveOldSoundEffect(Vec2 pos, int layer) {
    // With nothing stored there, `extract` gives an empty node and nothing happens.
    if (const auto old = AudioSourceArray.extract({layer, pos.x, pos.y})) old.mapped()->GetObject().Destroy();
}

void EffectsManager::CheckSoundFinished() {
    bool awaited = false;
    std::erase_if(AudioSourceArray, [&awaited](const auto& entry) {
        AudioSource& source = *entry.second;
        if (source.IsLooping()) return false;
        // Set before the test for playing, so the check that removes the last one-shot keeps the
        // timer, and the following check cancels it.
        awaited = true;
        if (source.IsPlaying()) return false;
        source.GetObject().Destroy();
        return true;
    });
    if (!awaited) CancelTimer(kCheckTimer);
}

void EffectsManager::RainChange(int rainLevel) {
    if (rainLevel < 0 || rainLevel >= std::ssize(kRainSnapshots)) return;
    // The loop starts with the first real rain and is not stopped here; level 0 just fades it to
    // silence.
    if (rainLevel > 0 && !rainSource->IsPlaying()) rainSource->Play("rain");
    GetEngine().GetAudio().GetMixer().TransitionTo(kRainSnapshots[rainLevel], kTransitionIn);
}

}  // namespace brindlecot
