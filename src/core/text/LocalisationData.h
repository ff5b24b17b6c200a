#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brindlecot {

struct LocalisationItem {
    int key = 0;  ///< The position of its key string in the key list.
    std::string value;

    bool operator==(const LocalisationItem&) const = default;
};

/// One language's file.
struct LocalisationData {
    /// The name of a language's file, given its code.
    static std::string FileNameOf(std::string_view code);
    /// Where that file lies among the packaged resources.
    static std::string PathOf(std::string_view fileName);

    /// Missing members keep their defaults. Throws AssetError, naming `file`, when the text is malformed.
    static LocalisationData FromJson(std::string_view json, std::string_view file);
    std::string ToJson() const;

    std::vector<LocalisationItem> items;
};

/// The key list, which gives every key string its integer.
struct LocalisationKeysTracker {
    static constexpr std::string_view kPath = "LocalisationKeysTracker.json";

    /// Throws AssetError when the text is malformed.
    static LocalisationKeysTracker FromJson(std::string_view json);
    std::string ToJson() const;

    std::vector<std::string> keysTrackerList;
};

}  // namespace brindlecot
