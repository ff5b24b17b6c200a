/*
 * Builds the options from stored settings and ties each switch and slider to two paths. A change
 * goes to its listener at once, while the stored value waits for a closure in `writers`, which
 * SavePrefs runs when the dialog closes. Language takes neither path: its drop-down tells the
 * LocalisationManager directly. Update then mirrors whatever was collected in `rows` and
 * `sliders`, so a new row that should mirror must be added there.
 */
#include "ui/OptionsPanel.h"

#include "core/StoredSettings.h"
#include "core/text/Languages.h"
#include "core/text/LocalisationManager.h"
#include "core/text/LocalisedText.h"
#include "engine/widgets/Widgets.h"
#include "ui/MusicManager.h"

namespace brindlecot {
namespace {

constexpr Vec2 kWindowSize{1000, 580};
constexpr float kQuietestDecibels = -40;
constexpr float kMutedOpacity = 0.45f;

Widget& AddSection(Widget& row, std::string_view headingKey) {
    auto& column = row.Add<Picture>(Place::Fill(), "ui_card").Add<Column>(Place::Fill(24, 12, 24, 12), 8.0f);
    column.Add<LocalisedText>(Place::Height(44), headingKey, Theme::kCaption.Sized(20).Left());
    return column;
}

// With no music manager the change is still stored when the panel closes.
void SetMusicOn(bool on) {
    if (MusicManager::instance) MusicManager::instance->ToggleMusicOn(on);
}

void SetVolume(float decibels) {
    if (MusicManager::instance) MusicManager::instance->SetMasterVolume(decibels);
}

}  // namespace

// Members are initialised in the order of their declaration, so `columns` must stay declared
// before `sound` and `gameplay`, which are built inside it.
OptionsPanel::OptionsPanel(const Listeners& listeners, std::function<void()> closed)
    : Dialog("options", Tr("Options"), kWindowSize),
      columns(GetBody().Add<Row>(Place::Fill(), 16.0f)),
      sound(AddSection(columns, "Sound and language")),
      gameplay(AddSection(columns, "Gameplay")) {
    // The pair of cards is mirrored too, so the two swap sides.
    rows.push_back(&columns);
    using namespace StoredSettings;
    AddSound("options.music", Tr("Music"), kMusicOn, kVolume, SetMusicOn, SetVolume);
    AddSound("options.effects", Tr("Sound effects"), kEffectsOn, kEffectsVolume, listeners.effects,
             listeners.effectsVolume);
    AddLanguages();
    AddSwitch(gameplay, "options.auto_jump", Tr("Auto-jump"), kAutoJump, listeners.autoJump);
    AddSwitch(gameplay, "options.lighting", Tr("Lighting"), kLightingOn, listeners.lighting);
    AddSwitch(gameplay, "options.vibration", Tr("Vibration"), kVibrationOn, listeners.vibration);
    // The settings are saved before `closed` runs, so that it can already rely on them.
    onClose = [this, closed = std::move(closed)] {
        SavePrefs();
        if (closed) closed();
    };
    SetVisible(false);
}

Toggle& OptionsPanel::AddSwitch(Widget& column, std::string id, Text text, const StoredSwitch& setting,
                                const std::function<void(bool)>& listener) {
    auto& toggle = column.Add<Toggle>(std::move(id), std::move(text), setting.IsOn(), listener);
    // The closure holds references, so both the control and the setting must live as long as the
    // panel.
    writers.emplace_back([&toggle, &setting] { setting.SetOn(toggle.IsOn()); });
    // Tells the listener the stored value, so that the game agrees with the switch before anyone
    // touches it. Calling an empty std::function would throw, hence the test.
    if (listener) listener(toggle.IsOn());
    return toggle;
}

Widget& OptionsPanel::AddVolume(std::string id, const StoredSetting<float>& setting,
                                const std::function<void(float)>& listener) {
    auto& row = sound.Add<Row>(Place::Height(Theme::kTouchSize));
    row.Add<Picture>(Place::Size(36, 36), "icon_speaker");
    // The right end, 0 dB, is full level, and the left end is -40 dB, which is quiet but not
    // silent; silence is the switch's job.
    auto& slider = row.Add<Slider>(std::move(id), kQuietestDecibels, 0.0f, setting.Get(), listener);
    rows.push_back(&row);
    sliders.push_back(&slider);
    writers.emplace_back([&slider, &setting] { setting.Set(slider.GetValue()); });
    if (listener) listener(slider.GetValue());
    return row;
}

// A muted sound keeps its volume, which can still be set for later.
void OptionsPanel::AddSound(std::string_view id, Text text, const StoredSwitch& on,
                            const StoredSetting<float>& volume, const std::function<void(bool)>& onSwitch,
                            const std::function<void(float)>& onVolume) {
    Toggle& toggle = AddSwitch(sound, std::string(id), std::move(text), on, onSwitch);
    Widget& row = AddVolume(fmt::format("{}_volume", id), volume, onVolume);
    const auto fade = [&row](bool audible) { row.SetAlpha(audible ? 1 : kMutedOpacity); };
    // AddSwitch has already told `onSwitch` the stored value, so just the fade is still to be set.
    fade(toggle.IsOn());
    // The handler has to call `onSwitch` itself, or a tap would fade the slider and leave the
    // sound as it was. It keeps a copy of `fade`, which refers to the row and not to this
    // function's locals.
    toggle.onChange = [fade, onSwitch](bool audible) {
        fade(audible);
        if (onSwitch) onSwitch(audible);
    };
}

void OptionsPanel::AddLanguages() {
    std::vector<Text> names;
    names.reserve(kLanguages.size());
    // The names keep the order of kLanguages, since the drop-down reports a choice by its index.
    for (const Language& language : kLanguages) names.emplace_back(std::string(language.ownName));
    auto& row = sound.Add<Row>(Place::Height(Theme::kTouchSize + Theme::kGap));
    rows.push_back(&row);
    row.Add<Picture>(Place::Size(36, 36), "icon_globe");
    row.Add<DropDown>("options.language", std::move(names),
                      SpokenLanguage(LocalisationManager::Get().GetLanguageInt()),
                      [](int selection) { LocalisationManager::Get().LanguageSelected(selection); });
}

// Checked at every update, because the language can change while this panel is open.
void OptionsPanel::Update(float /*seconds*/) {
    const bool mirrored = IsRightToLeft();
    for (LinearLayout* row : rows) row->SetReversed(mirrored);
    for (Slider* slider : sliders) slider->SetReversed(mirrored);
}

// The writers only set the values; the one Save after them must stay last to include them all.
void OptionsPanel::SavePrefs() const {
    for (const auto& write : writers) write();
    StoredSettings::Save();
}

}  // namespace brindlecot
