/*
 * Checks a finished record tree against world_limits and words the first breach as a path and a
 * complaint. Check is overloaded by type and descends through Within, which keeps the path in step
 * with the recursion; Require turns that path into text on the first failure, after which Within
 * goes no deeper. Along the way the walk gathers the entry count and the extent of the cells,
 * which CheckWorld can judge only afterwards.
 */
#include "save/file/WorldLimits.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <variant>
#include <vector>

#include "save/file/RecordFields.h"

namespace brindlecot {
namespace {

using namespace world_limits;

/// A table's key that is a name.
struct NamedKey {
    std::string_view name;
};

/// One step from the root of the tree towards a value: a field, a layer, list index or id, a cell, or a name.
using Step = std::variant<std::string_view, std::int64_t, Cell, NamedKey>;

struct StepFormat {
    void operator()(std::string_view field) const {
        if (!out.empty()) out += '.';
        out += field;
    }
    void operator()(std::int64_t index) const { fmt::format_to(std::back_inserter(out), "[{}]", index); }
    void operator()(Cell cell) const { fmt::format_to(std::back_inserter(out), "[{}, {}]", cell.x, cell.y); }
    /// Shortened, since a name that breaks the limits may be of any length.
    void operator()(NamedKey key) const {
        constexpr std::size_t kShownBytes = 40;
        const bool isCut = key.name.size() > kShownBytes;
        fmt::format_to(std::back_inserter(out), "[\"{}{}\"]", key.name.substr(0, kShownBytes),
                       isCut ? "..." : "");
    }

    std::string& out;
};

/// Walks a record tree and keeps the first breach it meets, with the path to it, as in
/// "savableBlocks.containerDictionary[25][3, -7].items[0].quantity is out of range".
class LimitChecker {
public:
    std::string CheckWorld(const SavedList& world) {
        Check(world, kAnything);
        Require(entries <= kEntries, "has too many entries");
        // Both corners start at the origin, so width and height are at least 1 and the division is
        // never by zero. From -7 to 3 is 11 cells. The sums are done in 64 bits, since int could
        // overflow. Dividing the area avoids a large product: at height 4097 a width of 4095
        // passes and 4096 does not.
        const std::int64_t width = std::int64_t{highest.x} - lowest.x + 1;
        const std::int64_t height = std::int64_t{highest.y} - lowest.y + 1;
        Require(width <= kArea / height, "spans too many cells");
        return breach;
    }

private:
    void Require(bool holds, std::string_view complaint) {
        if (holds || !breach.empty()) return;
        for (const Step& step : path) std::visit(StepFormat{breach}, step);
        // The path is empty for the checks that CheckWorld makes on the whole.
        if (breach.empty()) breach = "the world";
        fmt::format_to(std::back_inserter(breach), " {}", complaint);
    }

    /// Checks what lies one step further down, until a breach is found.
    void Within(Step step, auto&& check) {
        if (!breach.empty()) return;
        path.push_back(step);
        check();
        path.pop_back();
    }

    template <typename Scalar>
        requires std::is_scalar_v<Scalar>
    void Check(Scalar value, NumberRange range) {
        // A number that is not finite is written as 0, which every range holds.
        const auto number = static_cast<double>(value);
        Require(!std::isfinite(number) || range.Contains(number), "is out of range");
    }

    void Check(const std::string& text, NumberRange) { Require(text.size() <= kTextBytes, "is too long"); }

    // Chosen over the record template, so a breach is reported for the position as a whole and
    // both coordinates share its range.
    void Check(const SavableVector2& position, NumberRange range) {
        Check(position.x, range);
        Check(position.y, range);
    }

    template <SaveRecord Record>
    void Check(const Record& record, NumberRange) {
        ForEachField(record, [this](std::string_view name, const auto& value, NumberRange range) {
            Within(name, [&] { Check(value, range); });
        });
    }

    template <typename Record>
    void Check(const std::optional<Record>& record, NumberRange range) {
        if (record) Check(*record, range);
    }

    template <typename Element>
    void Check(const std::vector<Element>& list, NumberRange length) {
        // For a list the range bounds the number of elements, not their values.
        Require(list.size() <= kListLength && length.Contains(static_cast<double>(list.size())),
                "is too long");
        std::int64_t units = 0;
        std::int64_t index = 0;
        for (const Element& element : list) {
            Within(index++, [&] {
                // Records bring ranges for their own fields; bare positions have none, so they get
                // the coordinate limit here.
                Check(element, std::is_same_v<Element, SavableVector2> ? kCoordinate : kAnything);
            });
            // Summed in 64 bits, where even 4096 slots of the largest int fit. Eleven slots of
            // 10'000 units give 110'000 and fail.
            if constexpr (requires { element.quantity; }) units += element.quantity;
        }
        Require(units <= kUnitsInList, "adds up to too many units");
    }

    template <typename Key, typename Value>
    void Check(const OrderedMap<Key, Value>& table, NumberRange range) {
        Require(!std::is_same_v<Key, std::string> || table.size() <= kNamedEntries, "has too many entries");
        entries += table.size();
        for (const auto& [key, value] : table) {
            Within(StepTo(key), [&] {
                // The range matters to numeric keys only; names and cells go to overloads that
                // apply limits of their own.
                Check(key, kTreeId);
                Check(value, range);
            });
        }
    }

    static Step StepTo(const std::string& name) { return NamedKey{name}; }
    static Step StepTo(std::integral auto id) { return std::int64_t{id}; }
    static Step StepTo(Cell cell) { return cell; }
    template <typename Enum>
        requires std::is_enum_v<Enum>
    static Step StepTo(Enum side) {
        return NamedKey{EnumName(side)};
    }

    template <typename Value>
    void Check(const LayerTables<Value>& tables, NumberRange range) {
        // Counts from the layer's own number so that the path shows [25], not [0].
        std::int64_t layer = kFrontLayer;
        for (const auto& table : tables) Within(layer++, [&] { Check(table, range); });
    }

    void Check(Cell cell, NumberRange) {
        Require(kCoordinate.Contains(cell.x) && kCoordinate.Contains(cell.y), "has a cell out of range");
        // Only table keys widen the extent; stored positions, such as a tree's leaves, go to
        // another overload.
        lowest = {std::min(lowest.x, cell.x), std::min(lowest.y, cell.y)};
        highest = {std::max(highest.x, cell.x), std::max(highest.y, cell.y)};
    }

    std::vector<Step> path;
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
