/*
 * Produces the text that WorldJsonReader accepts, with a byte order mark in front. WriteWorld
 * reserves room and starts the walk; each value's type picks a Write overload, and records, lists
 * and tables call Write again for what they hold, all appending to one string. The items of a
 * container leave a trailing comma behind, which Close relies on.
 */
#include "save/file/JsonForms.h"
#include "save/file/RecordFields.h"
#include "save/file/WorldJson.h"

namespace brindlecot {
namespace {

// Only sizes the reservation: 10'000 blocks reserve 800'000 bytes, and a wrong guess costs no more
// than a reallocation or spare memory.
constexpr std::size_t kTypicalBytesPerBlock = 80;

/// Walks a record tree depth first and appends each value in the form of its type.
class WorldJsonWriter {
public:
    std::string WriteWorld(const SavedList& world) && {
        // Growing the text step by step would cost as much as writing it.
        std::size_t blockCount = 0;
        for (const auto& table : world.savableBlocks.baseBlockDictionary) blockCount += table.size();
        out.reserve(blockCount * kTypicalBytesPerBlock);
        Write(world);
        // A plain return would copy a member; the && on the function limits the move to a writer
        // that is given up.
        return std::move(out);
    }

private:
    void Write(bool value) { out += value ? "true" : "false"; }
    void Write(std::signed_integral auto value) { AppendJsonInteger(out, value); }
    void Write(float value) { AppendJsonFloat(out, value); }
    // Text is a range too, but a plain function wins over the template for lists.
    void Write(const std::string& text) { AppendJsonString(out, text); }
    void Write(Cell cell) { Write(SavableVector2(cell)); }

    template <typename Enum>
        requires std::is_enum_v<Enum>
    void Write(Enum value) {
        AppendJsonName(out, EnumName(value));
    }

    template <SaveRecord Record>
    void Write(const Record& record) {
        out += '{';
        ForEachField(record, [this](std::string_view name, const auto& value, NumberRange) {
            WriteMember(name, value);
        });
        Close('}');
    }

    template <typename Record>
    void Write(const std::optional<Record>& record) {
        if (record) return Write(*record);
        out += "null";
    }

    /// Lists, and the five tables of a per-layer field.
    template <std::ranges::range List>
    void Write(const List& list) {
        out += '[';
        for (const auto& element : list) {
            Write(element);
            out += ',';
        }
        Close(']');
    }

    template <typename Key, typename Value>
    void Write(const OrderedMap<Key, Value>& table) {
        // Cells and ids are not written as member names, so such a table becomes a list: tree 7
        // gives [{"Key":7,"Value":{...}}]. When empty it is {}, which the reader takes for any key
        // type.
        const bool isObject = table.empty() || std::is_same_v<Key, std::string> || std::is_enum_v<Key>;
        out += isObject ? '{' : '[';
        for (const auto& [key, value] : table) WriteEntry(key, value);
        Close(isObject ? '}' : ']');
    }

    template <typename Key>
    void WriteEntry(const Key& key, const auto& value) {
        if constexpr (std::is_same_v<Key, std::string>) {
            WriteMember(key, value);
        } else if constexpr (std::is_enum_v<Key>) {
            WriteMember(EnumName(key), value);
        } else {
            out += '{';
            WriteMember("Key", key);
            WriteMember("Value", value);
            Close('}');
            out += ',';
        }
    }

    void WriteMember(std::string_view name, const auto& value) {
        AppendJsonName(out, name);
        out += ':';
        Write(value);
        out += ',';
    }

    /// Every item is followed by a comma; the bracket takes the place of the last one.
    void Close(char bracket) {
        // In an empty container the last character is the opening bracket, and nothing is removed.
        if (out.back() == ',') out.pop_back();
        out += bracket;
    }

    std::string out{kByteOrderMark};
};

}  // namespace

std::string WriteWorldJson(const SavedList& world) {
    return WorldJsonWriter().WriteWorld(world);
}

}  // namespace brindlecot
