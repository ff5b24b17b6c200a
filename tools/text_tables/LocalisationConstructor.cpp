#include "text_tables/LocalisationConstructor.h"

#include <fmt/format.h>

#include <ranges>
#include <regex>
#include <set>
#include <utility>

#include "core/text/Languages.h"

namespace brindlecot {
namespace {

/// The digits of every "{0}", "{1}"... in the text.
std::set<char> ArgumentsOf(std::string_view text) {
    std::set<char> arguments;
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        if (text[i] == '{' && text[i + 2] == '}') arguments.insert(text[i + 1]);
    }
    return arguments;
}

/// A number parted from its unit by a space at which a line may break, as in "4 s" or "{0} BF". The units of
/// other scripts are told by what follows them, as their letters are more than one byte.
bool HasLooseUnit(const std::string& text) {
    static const std::regex kLoose(
        "[0-9}] ((BF|MB|ms|s|h|min)([^A-Za-z\x80-\xff]|$)|(ч|мин|с|س|د|ث)([ .,;:!?)]|،|$))");
    return std::regex_search(text, kLoose);
}

/// French sets its colons, semicolons, exclamation and question marks, and the insides of its quotes, off
/// with a no-break space.
bool HasLooseFrenchMark(const std::string& text) {
    static const std::regex kLoose(" (:|;|!|\\?|»)|« ");
    return std::regex_search(text, kLoose);
}

}  // namespace

LocalisationConstructor LocalisationConstructor::ForEnglish(const std::filesystem::path& assets) {
    LocalisationConstructor english;
    english.Construct(TextSources::ReadEnglish(assets), {});
    return english;
}

void LocalisationConstructor::Construct(const StringItems& definitions,
                                        const StringItems& localisationItemsCustom) {
    *this = {};
    for (const StringItems* entries : {&definitions, &localisationItemsCustom}) {
        for (const auto& [key, value] : *entries) {
            if (const int slot = GetKeySlot(key); slot >= 0) localisationData.items.push_back({slot, value});
        }
    }
}

int LocalisationConstructor::GetKeySlot(const std::string& key) {
    const int slot = static_cast<int>(keys.keysTrackerList.size());
    if (!positions.emplace(key, slot).second) return -1;
    keys.keysTrackerList.push_back(key);
    return slot;
}

LocalisationData LocalisationConstructor::Translate(const StringItems& translations) const {
    LocalisationData table = localisationData;
    // Backwards, so that the first text of a key is the one that stays.
    for (const auto& [key, value] : translations | std::views::reverse) {
        if (const auto found = positions.find(key); found != positions.end())
            table.items[found->second].value = value;
    }
    return table;
}

StringItems LocalisationConstructor::FindMissing(const StringItems& translations) const {
    std::set<std::string_view> translated;
    for (const auto& entry : translations) translated.insert(entry.key);
    StringItems missing;
    for (const auto& [slot, value] : localisationData.items) {
        const std::string& key = keys.keysTrackerList[slot];
        if (!translated.contains(key)) missing.push_back({key, value});
    }
    return missing;
}

void BakeTables(const std::filesystem::path& assets, const std::filesystem::path& resources) {
    const LocalisationConstructor english = LocalisationConstructor::ForEnglish(assets);
    // All are made before any is written, as tables numbered by different key lists would show wrong texts.
    std::vector<std::pair<std::filesystem::path, std::string>> files{
        {resources / LocalisationKeysTracker::kPath, english.GetKeys().ToJson()}};
    for (const Language& language : kLanguages) {
        files.emplace_back(resources / LocalisationData::PathOf(LocalisationData::FileNameOf(language.code)),
                           english.Translate(TextSources::ReadEntries(assets, language.code)).ToJson());
    }
    for (const auto& [path, text] : files) TextSources::WriteFile(path, text);
}

std::vector<std::string> LocalisationConstructor::FindFaults(const StringItems& entries,
                                                             std::string_view language) const {
    const LocalisationData table = Translate(entries);
    std::vector<std::string> faults;
    for (const auto& [key, value] : entries) {
        const auto found = positions.find(key);
        if (found == positions.end()) {
            faults.push_back(fmt::format("\"{}\" is no English key", key));
        } else if (table.items[found->second].value != value) {
            faults.push_back(fmt::format("\"{}\" has two different texts", key));
        } else if (ArgumentsOf(localisationData.items[found->second].value) != ArgumentsOf(value)) {
            faults.push_back(fmt::format("\"{}\" has other arguments than in English", key));
        } else if (HasLooseUnit(value)) {
            faults.push_back(fmt::format("\"{}\" parts a number from its unit with a plain space", key));
        } else if (language == "Fr" && HasLooseFrenchMark(value)) {
            faults.push_back(fmt::format("\"{}\" sets a mark off with a plain space", key));
        }
    }
    return faults;
}

}  // namespace brindlecot
