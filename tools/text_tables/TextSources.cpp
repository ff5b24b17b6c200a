/*
 * Reads authored texts into ordered lists of key and text, and writes text files back. English is
 * put together from two places: the definitions are gathered first, then the English language
 * files replace names among them or add entries at the end. Other languages come from their own
 * folder alone. Repeated keys can remain in these lists, so their order matters to whoever numbers
 * or compares them.
 */
#include "text_tables/TextSources.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "core/content/Entry.h"
#include "core/text/Languages.h"
#include "engine/platform/AssetError.h"
#include "engine/platform/Files.h"

namespace brindlecot::TextSources {
namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

/// The members of definitions that players read as names.
constexpr std::array kNameFields{"itemName", "chapterTitle", "title", "achievementDisplayName",
                                 "productName"};

/// A missing folder is refused: read as empty, a mistyped assets path would bake empty tables that pass the
/// checks.
std::vector<fs::path> ListJsonFiles(const fs::path& folder) {
    if (!fs::is_directory(folder)) throw AssetError(folder.string(), "the folder is missing");
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // Directory iteration has no set order. Sorting makes the order of entries, and with it the
    // numbering of the keys, repeatable.
    std::ranges::sort(files);
    return files;
}

Json ReadJson(const fs::path& path) {
    try {
        return Json::parse(ReadFile(path));
    } catch (const Json::exception& error) {
        // The parser's own message does not know the path, so the error is thrown again with it.
        throw AssetError(path.string(), error.what());
    }
}

// An outer object comes before those nested in it. The pointers lead into `json`, which must
// outlive them and stay unchanged.
void CollectObjects(const Json& json, std::vector<const Json*>& objects) {
    if (json.is_object()) objects.push_back(&json);
    // Needed to end the recursion: iterating over a plain value such as a number yields that same
    // value again.
    if (!json.is_structured()) return;
    for (const Json& child : json) CollectObjects(child, objects);
}

// A missing field and one that is not a string both give an empty text.
std::string TextOf(const Json& object, const char* field) {
    const auto found = object.find(field);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

StringItems ReadDefinitions(const fs::path& assets) {
    Json files = Json::array();
    for (const fs::path& path : ListJsonFiles(assets / "data")) {
        for (const Entry& entry : ParseEntries(path.string(), ReadFile(path)))
            files.push_back(Json(entry.fields));
    }
    // Collected only once `files` is complete, since a later push_back could move the elements
    // that these pointers refer to.
    std::vector<const Json*> definitions;
    CollectObjects(files, definitions);

    StringItems items;
    // Each call goes through all definitions, so the list is grouped by kind of text and not by
    // definition. An object without the key field is skipped, but one that has a key and lacks its
    // text still gives an entry, with an empty text.
    const auto add = [&](const char* keyField, const char* textField, bool isName = false) {
        for (const Json* definition : definitions) {
            const std::string key = TextOf(*definition, keyField);
            if (!key.empty())
                items.push_back({isName ? KeyOfName(key) : key, TextOf(*definition, textField)});
        }
    };
    add("itemName", "description");
    add("title", "info");
    add("statDisplayName", "statDisplayName");
    for (const char* field : kNameFields) add(field, field, true);
    return items;
}

StringItems ReadEnglish(const fs::path& assets) {
    StringItems entries = ReadDefinitions(assets);
    const std::string namePrefix = KeyOfName({});
    for (LocalisationStringItem& entry : ReadLanguage(assets, kLanguages[kEnglish].code)) {
        // Only names may be replaced. Any other key that a definition already has is appended as a
        // second entry, so that FindFaults can report it when the two texts differ.
        const auto named = entry.key.starts_with(namePrefix)
                               ? std::ranges::find(entries, entry.key, &LocalisationStringItem::key)
                               : entries.end();
        if (named != entries.end()) {
            // Replacing the text in place keeps the entry's position in the list.
            named->value = std::move(entry.value);
        } else {
            entries.push_back(std::move(entry));
        }
    }
    return entries;
}

StringItems ReadLanguage(const fs::path& assets, std::string_view code) {
    const fs::path folder = assets / "Localisation" / code;
    // Else a misspelt code would read as a language that has no texts at all.
    if (std::ranges::find(kLanguages, code, &Language::code) == kLanguages.end())
        throw AssetError(folder.string(), "no language has this code");
    // A language that is being added has no folder until what it lacks has been written out for it.
    if (!fs::exists(folder)) return {};
    StringItems items;
    for (const fs::path& path : ListJsonFiles(folder)) {
        const Json file = ReadJson(path);
        if (!file.is_object()) throw AssetError(path.string(), "expected an object of key to text");
        for (const auto& [key, text] : file.items()) {
            if (!text.is_string()) throw AssetError(path.string(), '"' + key + "\": expected a text");
            items.push_back({key, text.get<std::string>()});
        }
    }
    return items;
}

StringItems ReadEntries(const fs::path& assets, std::string_view code) {
    return code == kLanguages[kEnglish].code ? ReadEnglish(assets) : ReadLanguage(assets, code);
}

// An object holds a key once, so a repeated key keeps its first position and takes its last text.
std::string ToJson(const StringItems& items) {
    Json file = Json::object();
    for (const auto& [key, value] : items) file[key] = value;
    return file.dump(2);
}

std::string ReadFile(const fs::path& path) {
    std::optional<std::string> text = Files::Read(path);
    if (!text) throw AssetError(path.string(), "Cannot find file!");
    // The move is needed because `*text` is not a local variable by itself and would be copied.
    return std::move(*text);
}

void WriteFile(const fs::path& path, std::string_view text) {
    if (const std::error_code error = Files::WriteAtomically(path, text))
        throw AssetError(path.string(), "cannot be written: " + error.message());
}

}  // namespace brindlecot::TextSources
