#pragma once

#include <map>
#include <tuple>

#include "core/VolumeControl.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "world/WorldLinks.h"

namespace brindlecot {

class AudioSource;

/// Plays a world's short positional sounds and its rain, and owns the effects volume and switch.
/// Layers are block layer indices, 0 to 4.
class EffectsManager final : public Component, public Singleton<EffectsManager>, public ISoundEffects {
public:
    EffectsManager() : Singleton(this) {}

    /// Cuts off the sound that is playing at the same position and layer. A looping sound plays until it is
    /// replaced or removed.
    void PlayNewSoundEffect(SoundEffect effect, float volume, float pitch, bool looping, Vec2 pos,
                            int layer) override;
    void RemoveOldSoundEffect(Vec2 pos, int layer);

    /// In decibels; remembered while the effects are off.
    void setMasterVolume(float decibels) { control.SetVolume(decibels); }
    void toggleEffectOn(bool effectsOn) { control.SetOn(effectsOn); }

    /// Fades the sound of rain to none (0), light, medium or heavy (3). Other levels change nothing.
    void RainChange(int rainLevel);

private:
    using Place = std::tuple<int, float, float>;  ///< Layer, x and y.

    void OnCreate() override;
    void OnFirstFrame() override;
    void CheckSoundFinished();

    VolumeControl control{VolumeControl::Kind::Effects};
    std::map<Place, Handle<AudioSource>> AudioSourceArray;
    Handle<AudioSource> rainSource;
};

}  // namespace brindlecot
