#pragma once

#include <functional>

#include "engine/widgets/Dialog.h"

namespace brindlecot {

class LinearLayout;
class Slider;
struct StoredSwitch;
class Toggle;
template <typename Value, typename Fallback>
struct StoredSetting;

/// The options of the main menu and of the pause menu. It starts hidden, from the stored settings, and writes
/// them all when it closes. Music and language change at once; so does whatever has a listener.
class OptionsPanel final : public Dialog {
public:
    /// Each is told the stored value when the panel is made, and then every change. Any may be empty.
    struct Listeners {
        std::function<void(bool)> effects;
        std::function<void(float)> effectsVolume;
        std::function<void(bool)> vibration;
        std::function<void(bool)> lighting;
        std::function<void(bool)> autoJump;
    };

    explicit OptionsPanel(const Listeners& listeners = {}, std::function<void()> closed = {});

    /// The column of gameplay switches, for a menu that has more of them.
    Widget& GetGameplayColumn() { return gameplay; }

private:
    Toggle& AddSwitch(Widget& column, std::string id, Text text, const StoredSwitch& setting,
                      const std::function<void(bool)>& listener);
    Widget& AddVolume(std::string id, const StoredSetting<float, float>& setting,
                      const std::function<void(float)>& listener);
    /// A switch, and under it a volume that fades while the switch is off.
    void AddSound(std::string_view id, Text text, const StoredSwitch& on,
                  const StoredSetting<float, float>& volume, const std::function<void(bool)>& onSwitch,
                  const std::function<void(float)>& onVolume);
    void AddLanguages();
    void SavePrefs() const;
    /// Mirrors the rows for a script that runs from the right, and back when the language changes.
    void Update(float seconds) override;

    LinearLayout& columns;
    Widget& sound;
    Widget& gameplay;
    std::vector<std::function<void()>> writers;  ///< One for each control, which writes its setting.
    std::vector<LinearLayout*> rows;             ///< The columns, and the rows that lead with an icon.
    std::vector<Slider*> sliders;
};

}  // namespace brindlecot
