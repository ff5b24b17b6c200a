#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

namespace brindlecot {

struct SavedList;

struct NumberRange {
    [[nodiscard]] constexpr bool Contains(double value) const { return value >= least && value <= most; }

    double least;
    double most;
};

/// What a world file may hold. Each limit lies far beyond anything play produces, and low enough that
/// starting the world cannot crash, hang or exhaust the game.
namespace world_limits {

constexpr std::size_t kFileBytes = 128 << 20;
constexpr int kNesting = 32;
constexpr std::size_t kTextBytes = 1024;
constexpr std::size_t kListLength = 4096;
/// Entries of one table that is keyed by names.
constexpr std::size_t kNamedEntries = 4096;
/// Entries of all tables together.
constexpr std::size_t kEntries = 1'000'000;
/// Cells of the rectangle around all blocks and the origin, for each of which the lighting keeps a level.
constexpr std::int64_t kArea = 4096 * 4096;
/// Units in one list of slots, which are restored one by one.
constexpr int kUnitsInList = 100'000;

constexpr NumberRange kAnything{std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max()};
constexpr NumberRange kCoordinate{-200'000, 200'000};
constexpr NumberRange kPlayerCoordinate{-1e7, 1e7};
constexpr NumberRange kQuantity{-1, 10'000};
constexpr NumberRange kSlotCount{0, 256};
constexpr NumberRange kTreeId{-100'000, 100'000};
constexpr NumberRange kCount{0, 1e8};
constexpr NumberRange kAmount{-1e9, 1e9};
constexpr NumberRange kTime{-1e9, 1e9};
constexpr NumberRange kScale{-16, 16};
constexpr NumberRange kWeather{-1, 48};

}  // namespace world_limits

/// Says what in the record is beyond the limits, or nothing when all is within them. A record is checked
/// both when it is read and before it is written, so no file is ever replaced by one that cannot be read.
[[nodiscard]] std::string FindBreachOfLimits(const SavedList& world);

}  // namespace brindlecot
