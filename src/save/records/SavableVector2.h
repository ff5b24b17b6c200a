#pragma once

#include "engine/math/Cell.h"
#include "engine/math/Vec2.h"

namespace brindlecot {

/// A position or a cell as the save records hold it.
struct SavableVector2 {
    constexpr SavableVector2() = default;
    constexpr SavableVector2(float atX, float atY) : x(atX), y(atY) {}
    constexpr SavableVector2(Vec2 position) : x(position.x), y(position.y) {}
    constexpr SavableVector2(Cell cell) : x(static_cast<float>(cell.x)), y(static_cast<float>(cell.y)) {}

    [[nodiscard]] constexpr Vec2 ToVec2() const { return {x, y}; }
    /// For a value that holds a cell.
    [[nodiscard]] constexpr Cell ToCell() const { return {static_cast<int>(x), static_cast<int>(y)}; }

    bool operator==(const SavableVector2&) const = default;

    float x = 0;
    float y = 0;
};

}  // namespace brindlecot
