#pragma once

#include <compare>
#include <cstdint>
#include <functional>

#include "engine/math/Vec2.h"

namespace brindlecot {

/// A square of the unit grid, named by its centre: x to the right, y up.
struct Cell {
    int x = 0;
    int y = 0;

    /// The cell that holds the point; halves go to the even neighbour.
    static Cell Nearest(Vec2 point) {
        return {static_cast<int>(std::lrint(point.x)), static_cast<int>(std::lrint(point.y))};
    }

    constexpr Vec2 Centre() const { return {static_cast<float>(x), static_cast<float>(y)}; }
    constexpr Cell Above() const { return {x, y + 1}; }
    constexpr Cell Below() const { return {x, y - 1}; }
    constexpr Cell Left() const { return {x - 1, y}; }
    constexpr Cell Right() const { return {x + 1, y}; }

    friend constexpr auto operator<=>(Cell, Cell) = default;
    friend constexpr Cell operator+(Cell a, Cell b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Cell operator-(Cell a, Cell b) { return {a.x - b.x, a.y - b.y}; }
};

}  // namespace brindlecot

template <>
struct std::hash<brindlecot::Cell> {
    std::size_t operator()(brindlecot::Cell cell) const noexcept {
        const std::uint64_t packed =
            std::uint64_t{static_cast<std::uint32_t>(cell.x)} << 32 | static_cast<std::uint32_t>(cell.y);
        const std::uint64_t mixed = packed * 0x9E3779B97F4A7C15;
        return mixed ^ (mixed >> 32);
    }
};
