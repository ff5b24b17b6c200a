/*
 * Tests the shorthand in which data files are written: groups that hand fields down, tables of
 * rows, and placeholders in texts. Each test parses a short text and compares the flat list of
 * entries that comes out.
 */
#include <gmock/gmock.h>

#include "core/content/Entry.h"
#include "engine/platform/AssetError.h"

namespace brindlecot {
namespace {

// Gathers the expanded fields in file order. A text without entries would give JSON null here, not
// an empty array.
nlohmann::json Expanded(std::string_view text) {
    nlohmann::json all;
    for (const Entry& entry : ParseEntries("test.json", text)) all.push_back(entry.fields);
    return all;
}

// The inner group changes b to 2 and its member adds c, while the empty member takes a and b from
// the outer group as they are. The groups themselves leave no entry.
TEST(EntryTest, MembersInheritFromTheirGroupsAndMayOverride) {
    EXPECT_EQ(Expanded(R"({"a": 1, "b": 1, "each": [{"b": 2, "each": [{"c": 3}]}, {}]})"),
              R"([{"a": 1, "b": 2, "c": 3}, {"a": 1, "b": 1}])"_json);
}

// Columns and rows pair up by position: Oak gets 1 and Ash 2.5. Placeholders may lead to others,
// as "{name}!" becomes "{kind} {n}!" and then "Oak 1!".
TEST(EntryTest, RowsTakeTheColumnsOfTheirGroupAndFillInPlaceholders) {
    EXPECT_EQ(Expanded(R"({"columns": {"n": [1, 2.5]}, "list": ["{name}!"], "each": [
                              {"name": "{kind} {n}", "rows": {"kind": ["Oak", "Ash"]}}]})"),
              R"([{"kind": "Oak", "n": 1, "name": "Oak 1", "list": ["Oak 1!"]},
                  {"kind": "Ash", "n": 2.5, "name": "Ash 2.5", "list": ["Ash 2.5!"]}])"_json);
}

// Among these are a placeholder that refers to itself, which must not loop, columns of unequal
// length, and a field given twice.
TEST(EntryTest, MalformedShorthandsAreRefusedWithTheFileName) {
    for (const char* text : {"[1]", "{", R"({"a": "{b}"})", R"({"a": "{a}"})", R"({"rows": {}})",
                             R"({"rows": {"a": [1], "b": [1, 2]}})", R"({"tiers": {"a": [1, 2, 3]}})",
                             R"({"a": 1, "each": [{"b": 1}, {"b": 1, "c": 2, "b": 3}]})"}) {
        EXPECT_THAT([&] { Expanded(text); },
                    testing::ThrowsMessage<AssetError>(testing::StartsWith("test.json: ")))
            << text;
    }
}

}  // namespace
}  // namespace brindlecot
