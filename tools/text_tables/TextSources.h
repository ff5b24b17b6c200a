#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace brindlecot {

struct LocalisationStringItem {
    std::string key;
    std::string value;
};

using StringItems = std::vector<LocalisationStringItem>;

/// The authored texts below an assets folder. A malformed file or a missing data folder throws AssetError.
namespace TextSources {

/// The English texts of the definitions in data/: item descriptions, objective texts, then names.
StringItems ReadDefinitions(const std::filesystem::path& assets);

/// The definitions' texts and then the other entries of Localisation/En/. A thing's name is also its key, so
/// an English file may give it a plainer name to show, which then stands in the definitions' place.
StringItems ReadEnglish(const std::filesystem::path& assets);

/// The entries of every file in Localisation/<code>/, in the order of the files' names; none when the
/// folder is missing. A code that no language has throws AssetError.
StringItems ReadLanguage(const std::filesystem::path& assets, std::string_view code);

/// Everything that is authored in one language; the definitions are in English.
StringItems ReadEntries(const std::filesystem::path& assets, std::string_view code);

/// The entries in the form of an authored file.
std::string ToJson(const StringItems& items);

std::string ReadFile(const std::filesystem::path& path);
/// Replaces the file whole or not at all, making its folders.
void WriteFile(const std::filesystem::path& path, std::string_view text);

}  // namespace TextSources
}  // namespace brindlecot
