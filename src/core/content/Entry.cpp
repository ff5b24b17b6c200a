/*
 * Turns the JSON text of a data file into a flat list of entries. ParseEntries parses the text,
 * then Expand walks down its lists and objects, handing the fields collected so far to whatever
 * lies below and multiplying them by tables. Where nothing is left to expand, an entry is added
 * and its placeholders are filled, so these can quote inherited fields and row values. Exceptions
 * thrown on the way end in ParseEntries, which adds the file's name.
 */
#include "core/content/Entry.h"

#include <fmt/format.h>

#include <optional>
#include <stdexcept>

#include "engine/platform/AssetError.h"

namespace brindlecot {
namespace {

using Json = nlohmann::json;

/// Deeper than any chain of placeholders that is authored; a field that quotes itself, directly or through
/// others, reaches it and is refused.
constexpr int kMaxQuoteDepth = 8;

[[noreturn]] void Refuse(const Json& entry, std::string_view expected) {
    constexpr int kShownLength = 160;
    throw std::invalid_argument(fmt::format("{:.{}}: expected {}", entry.dump(), kShownLength, expected));
}

// Erases the member as well, so that what is passed down no longer holds it; otherwise Expand
// would meet the same `rows` or `each` again one level below.
std::optional<Json> Take(Json& object, const char* key) {
    if (!object.contains(key)) return std::nullopt;
    Json value = std::move(object[key]);
    object.erase(key);
    return value;
}

// With wood as "Oak", "{wood} Door" has 6 characters replaced at 0 and the search goes on at 3.
// The filling is not searched again, since the recursive call has already filled its own
// placeholders.
std::string FillIn(std::string text, Entry& entry, int depth = 0) {
    for (std::size_t open = 0; (open = text.find('{', open)) != std::string::npos;) {
        const std::string name = text.substr(open + 1, text.find('}', open) - open - 1);
        if (!entry.fields.contains(name) || depth == kMaxQuoteDepth)
            Refuse(text, "a value for {" + name + "}");
        entry.quoted.insert(name);
        const Json& value = entry.fields[name];
        const std::string filling = value.is_string() ? FillIn(value, entry, depth + 1) : value.dump();
        text.replace(open, name.size() + 2, filling);
        open += filling.size();
    }
    return text;
}

void FillInAll(Json& value, Entry& entry) {
    if (value.is_string()) value = FillIn(value, entry);
    if (!value.is_structured()) return;
    for (Json& part : value) FillInAll(part, entry);
}

/// Removes the entry's table of columns, if it has one, and gives it with the columns of its groups added.
std::optional<Json> TakeTable(Json& fields) {
    std::optional<Json> table = Take(fields, "rows");
    if (!table) {
        table = Take(fields, "tiers");
        // Four tiers, so a column written under `tiers` must hold four values to pass the length
        // check below.
        if (!table) return std::nullopt;
        (*table)["tier"] = {"Basic", "Advanced", "Elite", "Ultimate"};
    }
    Json columns = Take(fields, "columns").value_or(Json::object());
    // The table's own column wins over a group's column of the same name.
    columns.update(*table);
    const auto fits = [&](const Json& column) {
        return column.is_array() && column.size() == columns.front().size();
    };
    // Expand counts the rows by the first column, so there has to be one. Columns of length 0 pass
    // and give no entries.
    if (columns.empty() || !std::all_of(columns.begin(), columns.end(), fits))
        Refuse(columns, "columns of one length");
    return columns;
}

/// Refuses an object that names a member twice, of which the parser would silently keep the last.
Json ParseOnce(std::string_view text) {
    std::vector<std::set<std::string>> names;  // Of each object being parsed, the innermost last.
    std::vector<std::string> repeated;
    return Json::parse(text, [&](int, Json::parse_event_t event, Json& parsed) {
        using enum Json::parse_event_t;
        if (event == object_start) {
            names.emplace_back();
            repeated.emplace_back();
        } else if (event == key && !names.back().insert(parsed.get<std::string>()).second) {
            if (repeated.back().empty()) repeated.back() = parsed.get<std::string>();
        } else if (event == object_end) {
            // The refusal waits for the end of the object, because only then does `parsed` hold
            // the whole of it to show.
            if (!repeated.back().empty())
                Refuse(parsed, fmt::format("the field \"{}\" once", repeated.back()));
            names.pop_back();
            repeated.pop_back();
        }
        return true;
    });
}

// `fields` is a copy, so what one child adds does not reach its siblings. A node's own fields
// replace inherited ones of the same name.
void Expand(const Json& node, Json fields, std::vector<Entry>& entries) {
    if (node.is_array()) {
        for (const Json& child : node) Expand(child, fields, entries);
        return;
    }
    if (!node.is_object()) Refuse(node, "an entry or a list of entries");
    fields.update(node);
    // The table goes first and leaves `each` in the fields, so each row expands all the members: 2
    // rows and 3 members give 6 entries, the first row's three in front.
    if (const auto table = TakeTable(fields)) {
        for (std::size_t index = 0; index < table->front().size(); ++index) {
            Json row = Json::object();
            for (const auto& [name, column] : table->items()) row[name] = column[index];
            Expand(row, fields, entries);
        }
    } else if (const auto members = Take(fields, "each")) {
        Expand(*members, fields, entries);
    } else {
        Entry& entry = entries.emplace_back(Entry{std::move(fields)});
        FillInAll(entry.fields, entry);
    }
}

}  // namespace

std::vector<Entry> ParseEntries(std::string_view file, std::string_view text) {
    try {
        std::vector<Entry> entries;
        Expand(ParseOnce(text), Json::object(), entries);
        return entries;
    } catch (const std::exception& error) {
        throw AssetError(file, error.what());
    }
}

}  // namespace brindlecot
