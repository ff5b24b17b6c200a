#include "save/file/WorldLimits.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "save/file/RecordFields.h"

namespace brindlecot {
namespace {

using namespace world_limits;

/// Walks a record tree and keeps the first breach it meets.
class LimitChecker {
public:
    std::string CheckWorld(const SavedList& world) {
        Check(world, kAnything);
        field = "the world";
        Require(entries <= kEntries, "has too many entries");
        const std::int64_t width = std::int64_t{highest.x} - lowest.x + 1;
        const std::int64_t height = std::int64_t{highest.y} - lowest.y + 1;
        Require(width <= kArea / height, "spans too many cells");
        return breach;
    }

private:
    void Require(bool holds, std::string_view complaint) {
        if (!holds && breach.empty()) breach = fmt::format("{} {}", field, complaint);
    }

    template <typename Scalar>
        requires std::is_scalar_v<Scalar>
    void Check(Scalar value, NumberRange range) {
        // A number that is not finite is written as 0, which every range holds.
        const auto number = static_cast<double>(value);
        Require(!std::isfinite(number) || range.Contains(number), "is out of range");
    }

    void Check(const std::string& text, NumberRange) { Require(text.size() <= kTextBytes, "is too long"); }

    void Check(const SavableVector2& position, NumberRange range) {
        Check(position.x, range);
        Check(position.y, range);
    }

    template <SaveRecord Record>
    void Check(const Record& record, NumberRange) {
        ForEachField(record, [this](std::string_view name, const auto& value, NumberRange range) {
            field = name;
            Check(value, range);
        });
    }

    template <typename Record>
    void Check(const std::optional<Record>& record, NumberRange range) {
        if (record) Check(*record, range);
    }

    template <typename Element>
    void Check(const std::vector<Element>& list, NumberRange length) {
        Require(list.size() <= kListLength && length.Contains(static_cast<double>(list.size())),
                "is too long");
        std::int64_t units = 0;
        for (const Element& element : list) {
            Check(element, std::is_same_v<Element, SavableVector2> ? kCoordinate : kAnything);
            if constexpr (requires { element.quantity; }) units += element.quantity;
        }
        Require(units <= kUnitsInList, "adds up to too many units");
    }

    template <typename Key, typename Value>
    void Check(const OrderedMap<Key, Value>& table, NumberRange range) {
        Require(!std::is_same_v<Key, std::string> || table.size() <= kNamedEntries, "has too many entries");
        entries += table.size();
        for (const auto& [key, value] : table) {
            Check(key, kTreeId);
            Check(value, range);
        }
    }

    template <typename Value>
    void Check(const LayerTables<Value>& tables, NumberRange range) {
        for (const auto& table : tables) Check(table, range);
    }

    void Check(Cell cell, NumberRange) {
        Require(kCoordinate.Contains(cell.x) && kCoordinate.Contains(cell.y), "has a cell out of range");
        lowest = {std::min(lowest.x, cell.x), std::min(lowest.y, cell.y)};
        highest = {std::max(highest.x, cell.x), std::max(highest.y, cell.y)};
    }

    std::string_view field;
    std::string breach;
    std::size_t entries = 0;
    Cell lowest{0, 0};
    Cell highest{0, 0};
};

}  // namespace

std::string FindBreachOfLimits(const SavedList& world) {
    return LimitChecker().CheckWorld(world);
}

}  // namespace brindlecot
