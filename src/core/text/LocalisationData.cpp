/*
 * Turns language files and the key list from JSON into structs and back, and builds the names
 * under which the language files are found. Both kinds of record go through one parsing template,
 * so malformed text is reported alike for each.
 */
#include "core/text/LocalisationData.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/platform/AssetError.h"

namespace brindlecot {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LocalisationItem, key, value)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LocalisationData, items)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LocalisationKeysTracker, keysTrackerList)

namespace {

template <typename Record>
Record Parse(std::string_view json, std::string_view file) {
    try {
        // Broken syntax and a member of the wrong type both throw from the library's common
        // exception class, so the one handler covers both.
        return nlohmann::json::parse(json).get<Record>();
    } catch (const nlohmann::json::exception& error) {
        throw AssetError(file, error.what());
    }
}

}  // namespace

// "De" gives "localizedText_De", which PathOf then makes "Localisation/localizedText_De.json".
std::string LocalisationData::FileNameOf(std::string_view code) {
    return fmt::format("localizedText_{}", code);
}

std::string LocalisationData::PathOf(std::string_view fileName) {
    return fmt::format("Localisation/{}.json", fileName);
}

LocalisationData LocalisationData::FromJson(std::string_view json, std::string_view file) {
    return Parse<LocalisationData>(json, file);
}

std::string LocalisationData::ToJson() const {
    return nlohmann::json(*this).dump();
}

LocalisationKeysTracker LocalisationKeysTracker::FromJson(std::string_view json) {
    return Parse<LocalisationKeysTracker>(json, kPath);
}

std::string LocalisationKeysTracker::ToJson() const {
    return nlohmann::json(*this).dump();
}

}  // namespace brindlecot
