/*
 * Passes a switch and a volume to the mixer as one value, worked out from both after each change.
 */
#include "core/VolumeControl.h"

#include "core/StoredSettings.h"
#include "engine/audio/Audio.h"

namespace brindlecot {

void VolumeControl::SetOn(bool value) {
    on = value;
    Apply();
}

void VolumeControl::SetVolume(float decibels) {
    volume = decibels;
    Apply();
}

void VolumeControl::LoadStored() {
    const bool music = kind == Kind::Music;
    // Set directly, not through SetOn, so that the mixer is written once, by SetVolume, when both
    // stored values are in place.
    on = (music ? StoredSettings::kMusicOn : StoredSettings::kEffectsOn).IsOn();
    SetVolume((music ? StoredSettings::kVolume : StoredSettings::kEffectsVolume).Get());
}

void VolumeControl::Apply() const {
    const auto name = kind == Kind::Music ? kMasterMusicVolume : kMasterEffectsVolume;
    GetEngine().GetAudio().GetMixer().SetValue(name, on ? volume : kSilentDecibels);
}

}  // namespace brindlecot
