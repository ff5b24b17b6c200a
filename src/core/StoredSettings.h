#pragma once

#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/platform/Settings.h"

namespace brindlecot {

/// One key of the settings store, with the type of its value and what it reads as when absent.
template <typename Value, typename Fallback = Value>
struct StoredSetting {
    std::string_view key;
    Fallback fallback{};

    [[nodiscard]] bool Exists() const { return GetEngine().GetSettings().HasKey(key); }
    [[nodiscard]] Value Get() const { return GetEngine().GetSettings().Get(key, Value(fallback)); }
    /// Reaches the device with the next `StoredSettings::Save`.
    void Set(Value value) const { GetEngine().GetSettings().Set(key, std::move(value)); }
};

using StoredText = StoredSetting<std::string, std::string_view>;

/// Written as 1 or 0. Its readers differ in what they make of any other number.
struct StoredSwitch : StoredSetting<int> {
    [[nodiscard]] bool IsOn() const { return Get() == 1; }
    [[nodiscard]] bool IsNotOff() const { return Get() != 0; }
    void SetOn(bool on) const { Set(on ? 1 : 0); }

    /// Off only when 0 is stored; anything else, or nothing, is on and is rewritten as 1.
    [[nodiscard]] bool ReadOrSwitchOn() const {
        const bool on = !Exists() || IsNotOff();
        SetOn(on);
        return on;
    }
};

/// Everything the app keeps outside its worlds.
namespace StoredSettings {

inline constexpr StoredSwitch kMusicOn{{"MusicOn", 1}};
inline constexpr StoredSwitch kEffectsOn{{"EffectsOn", 1}};
inline constexpr StoredSwitch kVibrationOn{{"VibrationOn", 1}};
inline constexpr StoredSwitch kAutoJump{{"AutoJump", 0}};
inline constexpr StoredSwitch kLightingOn{{"LightingOn", 1}};
/// Whether a respawn empties the player's inventories.
inline constexpr StoredSwitch kDropAllItems{{"DropAllItems", 1}};
inline constexpr StoredSwitch kPrivacyAccepted{{"PrivacyAccepted", 0}};
inline constexpr StoredSwitch kGuidePressed{{"GuidePressed", 0}};

/// In decibels; 0 is full volume.
inline constexpr StoredSetting<float> kVolume{"Volume"};
inline constexpr StoredSetting<float> kEffectsVolume{"EffectsVolume"};

/// Means something only when it exists.
inline constexpr StoredSetting<int> kLanguageInt{"LanguageInt"};
/// `kToolTipRemoved` once the creative worlds' first-time tooltip is gone.
inline constexpr StoredSetting<int> kHasRemovedToolTip{"HasRemovedToolTip"};
inline constexpr int kToolTipRemoved = 100;

/// Empty when there is none.
inline constexpr StoredText kPlayerSkin{"PlayerSkin"};
inline constexpr StoredText kAppConsent{"Brindlecot_AppConsent"};

inline void Save() {
    GetEngine().GetSettings().Save();
}

}  // namespace StoredSettings
}  // namespace brindlecot
