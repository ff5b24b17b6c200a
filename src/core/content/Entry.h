#pragma once

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace brindlecot {

/// One definition as authored, with its groups, rows and placeholders resolved.
struct Entry {
    nlohmann::json fields;
    /// The fields that some text quotes as `{name}`. They need not be fields of the definition.
    std::set<std::string> quoted;
};

/// The entries of one data file, in order. docs/content.md describes the shorthands. Throws AssetError.
std::vector<Entry> ParseEntries(std::string_view file, std::string_view text);

}  // namespace brindlecot
