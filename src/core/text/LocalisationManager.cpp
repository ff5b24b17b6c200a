/*
 * Answers a text lookup in two steps: the key list turns the key string into an integer, and the
 * map of the loaded language turns that integer into words. Setup settles the language before the
 * first lookup is answered. Choosing a language stores its number, replaces the whole map, and
 * only then refreshes the widgets and raises the event.
 */
#include "core/text/LocalisationManager.h"

#include "core/EventManager.h"
#include "core/Localisation.h"
#include "core/StoredSettings.h"
#include "core/text/Languages.h"
#include "core/text/LocalisationData.h"
#include "engine/platform/Log.h"
#include "engine/platform/Resources.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/scene/SceneManager.h"
#include "engine/widgets/WidgetSystem.h"

namespace brindlecot {
namespace {

/// The integer of a key string; -1 when the key list lacks it.
int FindKey(std::string_view key) {
    // Kept for the whole run, because the views in `positions` point into these strings.
    static const auto keys =
        LocalisationKeysTracker::FromJson(Resources::Read(LocalisationKeysTracker::kPath));
    static const auto positions = [] {
        std::unordered_map<std::string_view, int> index;
        // The position advances even when a key repeats, and the first one wins: for a, b, a, c
        // the index holds a=0, b=1, c=3.
        for (int position = 0; const std::string& each : keys.keysTrackerList)
            index.emplace(each, position++);
        return index;
    }();
    const auto found = positions.find(key);
    return found == positions.end() ? -1 : found->second;
}

int DeviceLanguage() {
    const std::string& configured = GetEngine().GetConfig().language;
    std::string code = configured.empty() ? SystemLanguage() : configured;
    // The table's device codes are lower case and must match whole: "DE" finds entry 1, while
    // "de-at" finds none and falls back to English. The unsigned parameter keeps negative char
    // values out of tolower.
    std::ranges::transform(code, code.begin(), [](unsigned char letter) { return std::tolower(letter); });
    const auto* found = std::ranges::find(kLanguages, code, &Language::deviceCode);
    if (found == kLanguages.end()) {
        Log::Info("This system is unkown using English. ");
        return kEnglish;
    }
    Log::Info("This system is in {}. ", found->englishName);
    return static_cast<int>(found - kLanguages.begin());
}

}  // namespace

LocalisationManager& LocalisationManager::Get() {
    if (instance) return *instance;
    return GetEngine().GetScenes().GetPersistentScene().CreateWith<LocalisationManager>("Localisation");
}

void LocalisationManager::OnCreate() {
    Request(Call::FirstFrame);
    GetEngine().GetWidgets().SetTranslator([](const std::string& key) { return Localised(key); });
}

void LocalisationManager::Setup() {
    if (isReady) return;
    const auto& stored = StoredSettings::kLanguageInt;
    // A language taken from the device is stored as well, so later runs reuse it even if the
    // device's language has changed since.
    LanguageSelected(stored.Exists() ? stored.Get() : DeviceLanguage());
}

int LocalisationManager::GetLanguageInt() {
    Setup();
    return languageInt;
}

void LocalisationManager::LanguageSelected(int selection) {
    // The number is kept as given, even outside the table: 9 is stored as 9, yet the English file
    // is loaded.
    languageInt = selection;
    StoredSettings::kLanguageInt.Set(selection);
    StoredSettings::Save();
    LoadLocalizedText(LocalisationData::FileNameOf(kLanguages[SpokenLanguage(selection)].code));
}

void LocalisationManager::LoadLocalizedText(std::string_view fileName) {
    localizedText.clear();
    const std::string path = LocalisationData::PathOf(fileName);
    if (const auto json = Resources::TryRead(path)) {
        LocalisationData data = LocalisationData::FromJson(*json, path);
        for (LocalisationItem& item : data.items) localizedText.try_emplace(item.key, std::move(item.value));
    } else {
        Log::Error("Cannot find file!");
    }
    // Must be set before the refresh, since a lookup made during it calls Setup, which would
    // otherwise start loading again. It is also set when the file is missing, so lookups then
    // answer with the missing text instead of retrying the load each time.
    isReady = true;
    RefreshTexts();
    EventManager::TriggerEvent(Events::kLanguageChanged);
}

std::string LocalisationManager::GetLocalisedValue(std::string_view key) {
    Setup();
    const int position = FindKey(key);
    if (position < 0) {
        // An unknown key has no number, so no entry answers for it, not even a stray one numbered -1.
        Log::Info("key not found: {}", key);
        return std::string(missingTextString);
    }
    const auto found = localizedText.find(position);
    return found == localizedText.end() ? std::string(missingTextString) : found->second;
}

// Consults the key list alone, so it loads no language, and true does not promise a text in the
// current one.
bool LocalisationManager::HasKey(std::string_view key) {
    return FindKey(key) >= 0;
}

void LocalisationManager::RefreshTexts() {
    GetEngine().GetWidgets().RefreshTexts();
}

}  // namespace brindlecot
