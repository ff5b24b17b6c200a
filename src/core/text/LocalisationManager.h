#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace brindlecot {

/// Chooses the language, answers lookups in it, and keeps the texts on screen up to date. Most code needs
/// only "core/Localisation.h". It sets itself up at its first frame, or at the first question before that.
class LocalisationManager final : public Component, public Singleton<LocalisationManager> {
public:
    static constexpr std::string_view missingTextString = "Localized text not found";

    /// The one manager, which the first call makes and which then outlives every scene.
    static LocalisationManager& Get();

    LocalisationManager() : Singleton(this) {}

    /// `missingTextString` when the key is unknown or the language has no text for it.
    std::string GetLocalisedValue(std::string_view key);
    [[nodiscard]] static bool HasKey(std::string_view key);

    /// Stores the choice and loads its language; a number outside `kLanguages` loads English.
    void LanguageSelected(int selection);

    /// Replaces the texts by those of a packaged file, refreshes the screen and raises "LanguageChanged".
    void LoadLocalizedText(std::string_view fileName);

    /// Takes the stored language, else the device's, else English; does nothing once ready.
    void Setup();

    int GetLanguageInt();
    bool GetIsReady() const { return isReady; }

    /// Makes every label fetch its words again.
    static void RefreshTexts();

private:
    void OnCreate() override;
    void OnFirstFrame() override { Setup(); }

    std::unordered_map<int, std::string> localizedText;
    int languageInt = -1;
    bool isReady = false;
};

}  // namespace brindlecot
