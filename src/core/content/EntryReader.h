#pragma once

#include <fmt/format.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/content/DefinitionLoader.h"
#include "core/content/Entry.h"
#include "core/content/Fields.h"

namespace brindlecot {

/// What an entry may refer to by name.
struct References {
    std::map<std::string, const ItemBase*, std::less<>> items;
    std::map<std::string, const TreeBase*, std::less<>> trees;
    std::map<std::string, std::vector<MachineRecipeBase>, std::less<>> recipeTables;
    MissingSprites missingSprites = MissingSprites::Tolerate;
};

/// Fills a definition from its entry. Every fault is an AssetError that names the file, the entry and the
/// field.
class EntryReader {
public:
    /// `nameField` is the field that every such entry has, and that tells it from the others.
    EntryReader(std::string_view file, Entry entry, const char* nameField, const References& references);

    const std::string& GetName() const { return name; }

    /// Leaves `value` as it is when the entry lacks the field.
    template <typename Value>
    void Read(const char* field, Value& value) {
        understood.insert(field);
        currentField = field;
        if (!entry.fields.contains(field)) return;
        Parse(entry.fields[field], value);
    }

    /// Reads every field of the definition, then refuses whatever else the entry holds.
    template <typename Definition>
    void ReadAll(Definition& definition) {
        VisitFields(definition, [this](const char* field, auto& value) { Read(field, value); });
        RefuseUnknownFields();
    }

    /// Gives a field that the entry leaves out a value.
    void Default(const char* field, nlohmann::json value) { entry.fields.emplace(field, std::move(value)); }

    /// Refuses the field that was read last.
    [[noreturn]] void Refuse(std::string_view expected, const nlohmann::json& found) const;

private:
    using Json = nlohmann::json;

    void RefuseUnknownFields();
    const Sprite* FindSprite(const std::string& spriteName) const;

    void Parse(const Json& json, bool& value) const;
    void Parse(const Json& json, int& value) const;
    void Parse(const Json& json, float& value) const;
    void Parse(const Json& json, std::string& value) const;
    void Parse(const Json& json, Vec2& value) const;
    void Parse(const Json& json, Colour& value) const;
    void Parse(const Json& json, const Sprite*& value) const;
    /// A count: the sprites are named as the item's own, followed by `_0`, `_1`...
    void Parse(const Json& json, std::vector<const Sprite*>& value) const;
    void Parse(const Json& json, const ItemBase*& value) const;
    void Parse(const Json& json, const BlockBase*& value) const;
    void Parse(const Json& json, const TreeBase*& value) const;
    /// "Stone", "3 Stone", or for a weighted list "1/3 Stone".
    void Parse(const Json& json, ItemAndAmount& value) const;
    /// The name of a recipe table.
    void Parse(const Json& json, std::vector<MachineRecipeBase>& value) const;
    void Parse(const Json& json, ProgressItem& value) const;

    template <typename Enum>
        requires std::is_enum_v<Enum>
    void Parse(const Json& json, Enum& value) const {
        const auto parsed = json.is_string() ? ParseEnum<Enum>(json.get<std::string>()) : std::nullopt;
        if (!parsed) Refuse(fmt::format("one of {}", fmt::join(kEnumNames<Enum>, ", ")), json);
        value = *parsed;
    }

    template <typename Value>
    void Parse(const Json& json, std::vector<Value>& values) const {
        if (!json.is_array()) Refuse("a list", json);
        for (const Json& element : json) Parse(element, values.emplace_back());
    }

    template <typename Table>
    const typename Table::mapped_type& Resolve(const Table& table, const Json& json,
                                               std::string_view what) const {
        const auto found = json.is_string() ? table.find(json.get<std::string>()) : table.end();
        if (found == table.end()) Refuse(fmt::format("the name of {}", what), json);
        return found->second;
    }

    std::string file;
    Entry entry;
    const References& references;
    std::string name;
    std::string currentField;
    std::set<std::string> understood;
};

/// The name of an item's sprite: "Basic Auto-Sieve" gives basic_auto_sieve, "WaterBlock" water_block.
std::string SpriteNameOf(std::string_view itemName);

}  // namespace brindlecot
