/*
 * Converts the JSON values of one entry into the members of a definition. The type of the member
 * picks the Parse overload, and names of items, trees and recipe tables are looked up in the
 * shared References, which must therefore hold them before an entry that mentions them is read.
 * Reading a field also records it as understood, and RefuseUnknownFields later compares the entry
 * with that record. `currentField` follows along so that Refuse can say where a fault lies.
 */
#include "core/content/EntryReader.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/graphics/Atlas.h"
#include "engine/platform/AssetError.h"

namespace brindlecot {

EntryReader::EntryReader(std::string_view file, Entry entry, const char* nameField,
                         const References& references)
    : file(file), entry(std::move(entry)), references(references), currentField(nameField) {
    // The parameter of the same name has been moved from, hence `this->entry`. Until the name is
    // parsed, a refusal shows an empty name and the name field.
    const Json& fields = this->entry.fields;
    if (!fields.contains(nameField)) Refuse("this field in every entry", fields);
    Parse(fields[nameField], name);
    understood.insert(nameField);
}

void EntryReader::Refuse(std::string_view expected, const Json& found) const {
    throw AssetError(
        file, fmt::format("\"{}\": {}: expected {}, found {}", name, currentField, expected, found.dump()));
}

// Must run after all the reads, or fields not yet read would count as unknown. A field that only
// serves as a placeholder's value is let through by way of `quoted`.
void EntryReader::RefuseUnknownFields() {
    for (const auto& [field, value] : entry.fields.items()) {
        currentField = field;
        if (!understood.contains(field) && !entry.quoted.contains(field)) Refuse("no such field", value);
    }
}

const Sprite* EntryReader::FindSprite(const std::string& spriteName) const {
    if (references.missingSprites == MissingSprites::Refuse && !Atlas::Find(spriteName)) {
        Refuse("the name of a sprite", spriteName);
    }
    return Atlas::Get(spriteName);
}

void EntryReader::Parse(const Json& json, bool& value) const {
    if (!json.is_boolean()) Refuse("true or false", json);
    value = json;
}

void EntryReader::Parse(const Json& json, int& value) const {
    using Limits = std::numeric_limits<int>;
    if (!json.is_number_integer()) Refuse("a whole number", json);
    // JSON integers may be stored signed or unsigned. Taken as signed, 18446744073709551615 would
    // turn into -1 and seem to fit, so unsigned values are compared as they are.
    const bool fits = json.is_number_unsigned() ? json.get<std::uint64_t>() <= Limits::max()
                                                : std::in_range<int>(json.get<std::int64_t>());
    if (!fits) Refuse(fmt::format("a whole number from {} to {}", Limits::min(), Limits::max()), json);
    value = json;
}

void EntryReader::Parse(const Json& json, float& value) const {
    if (!json.is_number() || json < 0) Refuse("a number of 0 or more", json);
    // 1e39 is a valid double but beyond the largest float, and converting it would be undefined.
    if (json > std::numeric_limits<float>::max()) Refuse("a number that a float holds", json);
    value = json;
}

void EntryReader::Parse(const Json& json, std::string& value) const {
    if (!json.is_string()) Refuse("a text", json);
    value = json;
}

void EntryReader::Parse(const Json& json, Vec2& value) const {
    // Going through the list of floats also refuses anything but a list, and negative parts.
    std::vector<float> parts;
    Parse(json, parts);
    if (parts.size() != 2) Refuse("[x, y]", json);
    value = {parts[0], parts[1]};
}

void EntryReader::Parse(const Json& json, Colour& value) const {
    std::vector<float> parts;
    Parse(json, parts);
    if (parts.size() != 4) Refuse("[r, g, b, a]", json);
    value = {parts[0], parts[1], parts[2], parts[3]};
}

void EntryReader::Parse(const Json& json, const Sprite*& value) const {
    std::string spriteName;
    Parse(json, spriteName);
    value = FindSprite(spriteName);
}

void EntryReader::Parse(const Json& json, std::vector<const Sprite*>& value) const {
    int count = 0;
    Parse(json, count);
    // The stem is the entry's own itemSprite, which must be present by now, authored or set
    // through Default. With "fern" and a count of 3 the names are fern_0, fern_1 and fern_2.
    const std::string stem = entry.fields.at("itemSprite");
    for (int index = 0; index < count; ++index)
        value.push_back(FindSprite(fmt::format("{}_{}", stem, index)));
}

void EntryReader::Parse(const Json& json, const ItemBase*& value) const {
    value = Resolve(references.items, json, "an item");
}

void EntryReader::Parse(const Json& json, const BlockBase*& value) const {
    // A name that is not in the table and an item that is not a block are refused in the same
    // words.
    value = Resolve(references.items, json, "a block")->As<BlockBase>();
    if (!value) Refuse("the name of a block", json);
}

void EntryReader::Parse(const Json& json, const TreeBase*& value) const {
    value = Resolve(references.trees, json, "a tree kind");
}

void EntryReader::Parse(const Json& json, ItemAndAmount& value) const {
    constexpr std::string_view kOneIn = "1/";
    std::string text;
    Parse(json, text);
    std::string_view name = text;
    if (name.starts_with(kOneIn)) name.remove_prefix(kOneIn.size());
    value.amount = 1;
    const auto [end, fault] = std::from_chars(name.data(), name.data() + name.size(), value.amount);
    // "Stone" has no leading number, which leaves the amount at 1. "3 Stone" and "1/3 Stone" both
    // give 3, as the "1/" is already cut off. "0 Stone", "3Stone", a lone "3" and a number too
    // large are refused.
    if (fault != std::errc::invalid_argument) {
        const bool isNamed = end != name.data() + name.size() && *end == ' ';
        if (fault != std::errc() || value.amount < 1 || !isNamed) {
            Refuse("an amount of 1 or more, a space and the name of an item", json);
        }
        name.remove_prefix(end + 1 - name.data());
    }
    Parse(Json(name), value.item);
    // Copied at this moment, so the item's own metaData has to be read before anything that refers
    // to the item.
    value.metaData = value.item->metaData;
}

void EntryReader::Parse(const Json& json, std::vector<MachineRecipeBase>& value) const {
    value = Resolve(references.recipeTables, json, "a recipe table");
}

void EntryReader::Parse(const Json& json, ProgressItem& value) const {
    // An objective gets a reader of its own, so its faults are reported under its title and its
    // unknown fields are refused separately from the chapter's.
    EntryReader(file, Entry{json}, "title", references).ReadAll(value);
}

std::string SpriteNameOf(std::string_view itemName) {
    std::string name;
    unsigned char previous = ' ';
    for (const unsigned char letter : itemName) {
        // Only a capital right after a small letter starts a new word, so "TNTBlock" gives
        // tntblock and "Tier2Pipe" gives tier2pipe. The letters are unsigned because the character
        // tests are undefined for negative values.
        if (std::isupper(letter) && std::islower(previous)) name += '_';
        name += std::isalnum(letter) ? static_cast<char>(std::tolower(letter)) : '_';
        previous = letter;
    }
    return name;
}

}  // namespace brindlecot
