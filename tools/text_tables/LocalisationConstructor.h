#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/text/LocalisationData.h"
#include "text_tables/TextSources.h"

namespace brindlecot {

/// Numbers the English texts into the key list and the English table, and other languages to match.
class LocalisationConstructor {
public:
    /// Constructed from the definitions and the English texts below an assets folder. Throws AssetError.
    static LocalisationConstructor ForEnglish(const std::filesystem::path& assets);

    /// Starts afresh: the definitions' entries are numbered first, and a key keeps its first text.
    void Construct(const StringItems& definitions, const StringItems& localisationItemsCustom);

    /// Appends a new key to the key list and returns its position; -1 when it is there already.
    int GetKeySlot(const std::string& key);

    const LocalisationKeysTracker& GetKeys() const { return keys; }
    const LocalisationData& GetData() const { return localisationData; }

    /// The table of another language; what it lacks stays English.
    LocalisationData Translate(const StringItems& translations) const;

    /// The English entries that the translations lack.
    StringItems FindMissing(const StringItems& translations) const;

    /// A line for each entry whose key is unknown, has another text too, has other arguments in English, or
    /// lets a line break where the typography of its language (its code) does not.
    std::vector<std::string> FindFaults(const StringItems& entries, std::string_view language = "En") const;

private:
    LocalisationKeysTracker keys;
    LocalisationData localisationData;
    std::unordered_map<std::string, int> positions;
};

/// Writes the key list and every language's table below `resources`. Throws AssetError, having written
/// nothing, when any language's texts are faulty.
void BakeTables(const std::filesystem::path& assets, const std::filesystem::path& resources);

}  // namespace brindlecot
