#pragma once

#include <array>

#include "core/Enums.h"
#include "core/Events.h"
#include "core/Layers.h"
#include "engine/math/Cell.h"

namespace brindlecot {

/// The sides of a cell in the order in which blocks go through their neighbours.
inline constexpr std::array kAllSides{FacingDirect::FRONT, FacingDirect::BACK, FacingDirect::UP,
                                      FacingDirect::DOWN,  FacingDirect::LEFT, FacingDirect::RIGHT};

/// One of the six, not NULL_. Only then can the side's value index a table with a place for each side.
static_assert(static_cast<std::size_t>(FacingDirect::NULL_) == kAllSides.size());
constexpr bool IsSide(FacingDirect side) {
    return static_cast<std::size_t>(side) < kAllSides.size();
}

/// The four of them that lie on the cell's own layer.
inline constexpr std::array kFlatSides{FacingDirect::UP, FacingDirect::DOWN, FacingDirect::LEFT,
                                       FacingDirect::RIGHT};

/// One cell of one block layer: the room for one block.
struct Site {
    Cell cell;
    int layer = kMainLayer;

    /// False for what lies before the front layer or behind the back one. Nothing is ever found there.
    constexpr bool Exists() const { return IsBlockLayer(layer); }

    constexpr Site Toward(FacingDirect side) const {
        switch (side) {
            case FacingDirect::DOWN: return {cell.Below(), layer};
            case FacingDirect::UP: return {cell.Above(), layer};
            case FacingDirect::LEFT: return {cell.Left(), layer};
            case FacingDirect::RIGHT: return {cell.Right(), layer};
            case FacingDirect::FRONT: return {cell, layer - 1};
            case FacingDirect::BACK: return {cell, layer + 1};
            default: return *this;
        }
    }

    constexpr Site Above() const { return Toward(FacingDirect::UP); }
    constexpr Site Below() const { return Toward(FacingDirect::DOWN); }
    constexpr CellEvent Event(CellEvent::Suffix suffix) const { return {layer, cell, suffix}; }

    friend constexpr bool operator==(Site, Site) = default;
};

}  // namespace brindlecot
