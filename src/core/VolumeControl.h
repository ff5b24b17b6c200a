#pragma once

namespace brindlecot {

/// A switch and a volume that together set one of the mixer's exposed values: the volume while on, else
/// silence. Every change reaches the mixer at once.
class VolumeControl {
public:
    enum class Kind { Music, Effects };

    explicit VolumeControl(Kind kind) : kind(kind) {}

    void SetOn(bool value);
    void SetVolume(float decibels);
    /// Takes both from the stored settings.
    void LoadStored();

private:
    void Apply() const;

    Kind kind;
    bool on = true;
    float volume = 0;
};

}  // namespace brindlecot
