/*
 * Turns the bytes of a world file into a SavedList, or into the reason why that failed.
 * ReadWorldJson drives one reader over the text; the type of each target picks a Read overload,
 * and records and containers call Read again for what they hold. A failure does not unwind: it is
 * noted in the shared scanner and judged at the end. A tree that parses must still pass
 * FindBreachOfLimits before the caller gets it.
 */
#include <cmath>
#include <utility>

#include "save/file/JsonForms.h"
#include "save/file/JsonScanner.h"
#include "save/file/RecordFields.h"
#include "save/file/WorldJson.h"

namespace brindlecot {
namespace {

/// Fills a record tree from JSON. It stops at the limits that bound its own time and memory; the others
/// are checked on the finished tree.
class WorldJsonReader {
public:
    explicit WorldJsonReader(std::string_view json) : scanner(json) {}

    /// Reads the whole text as one value; gives the reason when that fails.
    template <typename Value>
    std::string ReadAll(Value& value) {
        Read(value);
        scanner.ExpectEnd();
        return scanner.GetError();
    }

private:
    // Only notes the failure; the caller runs on, so what follows a call must cope with a value
    // that broke the rule.
    void Require(bool holds, std::string_view complaint) {
        if (!holds) scanner.Fail(complaint);
    }

    /// A null stands for a value that is missing, also where a repeated member had given one before.
    template <typename Value>
    void ReadUnlessNull(Value& value) {
        if (scanner.TakeNull()) {
            value = Value();
        } else {
            Read(value);
        }
    }

    void Read(bool& value) { value = scanner.ReadBool(); }
    void Read(float& value) { value = scanner.ReadFloat(); }
    void Read(std::string& text) { text = scanner.ReadString(); }

    template <std::signed_integral Integer>
    void Read(Integer& value) {
        const std::int64_t number = scanner.ReadInteger();
        // Tested before the cast narrows it: 3'000'000'000 fits std::int64_t but not int, and
        // fails here instead of wrapping.
        Require(std::in_range<Integer>(number), "a number is too large");
        value = static_cast<Integer>(number);
    }

    template <typename Enum>
        requires std::is_enum_v<Enum>
    void Read(Enum& value) {
        value = FromName<Enum>(scanner.ReadString());
    }

    void Read(Cell& cell) {
        SavableVector2 position;
        Read(position);
        // The range test comes with the whole-number test so that ToCell's conversion to int is
        // defined; NaN fails it too. 3.0 passes, 2.5 and 200'001 do not.
        const auto isCoordinate = [](float value) {
            return world_limits::kCoordinate.Contains(value) && value == std::trunc(value);
        };
        if (!isCoordinate(position.x) || !isCoordinate(position.y)) return scanner.Fail("a key is no cell");
        cell = position.ToCell();
    }

    /// A field without a member is zero, whatever a new record would hold there.
    template <SaveRecord Record>
    void Read(Record& record) {
        // Clearing first matters for fields whose default is not zero: a slot given as {} gets
        // item id 0, while a null slot gets the -1 of an empty one.
        ForEachField(record,
                     []<typename Value>(std::string_view, Value& value, NumberRange) { value = Value(); });
        scanner.ReadObject([&](std::string_view member) {
            bool isKnown = false;
            ForEachField(record, [&](std::string_view name, auto& value, NumberRange) {
                if (isKnown || name != member) return;
                isKnown = true;
                ReadUnlessNull(value);
            });
            // Consumes the value, since the scanner would otherwise still stand before it when the
            // next member is due.
            if (!isKnown) scanner.SkipValue();
        });
    }

    template <typename Record>
    void Read(std::optional<Record>& record) {
        Read(record.emplace());
    }

    template <typename Element>
    void Read(std::vector<Element>& list) {
        list.clear();
        scanner.ReadArray([&] {
            // A local element works for std::vector<bool> too, which has no bool& to give out.
            Element element{};
            ReadUnlessNull(element);
            list.push_back(element);
            Require(list.size() <= world_limits::kListLength, "a list is too long");
        });
    }

    /// Layers that the array leaves out are empty.
    template <typename Value>
    void Read(LayerTables<Value>& tables) {
        tables = LayerTables<Value>();
        auto table = tables.begin();
        scanner.ReadArray([&] {
            if (table == tables.end()) return scanner.Fail("there are too many layers");
            ReadUnlessNull(*table++);
        });
    }

    template <typename Key, typename Value>
    void Read(OrderedMap<Key, Value>& table) {
        table.Clear();
        // Both forms are taken for each key type, because an empty table is written as {} even
        // when its keys are cells. A filled object with cell keys fails in FromName, which has no
        // branch for them.
        if (scanner.Peek() == '[') return scanner.ReadArray([&] { ReadKeyAndValue(table); });
        scanner.ReadObject([&](std::string_view name) {
            const Key key = FromName<Key>(name);
            Value value{};
            ReadUnlessNull(value);
            Add(table, key, std::move(value));
        });
    }

    template <typename Key, typename Value>
    void ReadKeyAndValue(OrderedMap<Key, Value>& table) {
        // The two members may come in either order, so the entry is added after the whole object
        // is read. Without "Value" it holds a default.
        std::optional<Key> key;
        Value value{};
        scanner.ReadObject([&](std::string_view name) {
            if (name == "Key") return Read(key);
            if (name == "Value") return ReadUnlessNull(value);
            scanner.SkipValue();
        });
        if (!key) return scanner.Fail("an entry has no key");
        Add(table, *key, std::move(value));
    }

    template <typename Key, typename Value>
    void Add(OrderedMap<Key, Value>& table, const Key& key, Value value) {
        table.Set(key, std::move(value));
        // Counts additions over all tables, repeated keys included, so it bounds the work done and
        // not just the size of the result.
        Require(++entries <= world_limits::kEntries, "there are too many entries");
        if constexpr (std::is_same_v<Key, std::string>) {
            Require(table.size() <= world_limits::kNamedEntries, "a table has too many names");
        } else if constexpr (std::is_same_v<Key, int>) {
            Require(world_limits::kTreeId.Contains(key), "an id is out of range");
        }
    }

    template <typename Key>
    Key FromName(std::string_view name) {
        std::optional<Key> key;
        if constexpr (std::is_same_v<Key, std::string>) {
            key = name;
        } else if constexpr (std::is_enum_v<Key>) {
            key = ParseEnum<Key>(name);
        } else if constexpr (std::is_same_v<Key, int>) {
            key = ParseId(name);
        }
        Require(key.has_value(), "a name is unknown");
        return key.value_or(Key{});
    }

    static std::optional<int> ParseId(std::string_view name) {
        // A reader of its own keeps a bad id's failure apart from the outer scanner, and ReadAll
        // refuses text after the number, as in "12x".
        WorldJsonReader reader(name);
        int id = 0;
        return reader.ReadAll(id).empty() ? std::optional(id) : std::nullopt;
    }

    JsonScanner scanner;
    std::size_t entries = 0;
};

}  // namespace

ParsedWorld ReadWorldJson(std::string_view bytes) {
    if (bytes.size() > world_limits::kFileBytes) return {nullptr, "it is too large"};
    if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
    auto world = std::make_shared<SavedList>();
    std::string error = WorldJsonReader(bytes).ReadAll(*world);
    if (error.empty()) error = FindBreachOfLimits(*world);
    return {error.empty() ? world : nullptr, error};
}

}  // namespace brindlecot
