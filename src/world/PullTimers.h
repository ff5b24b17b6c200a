#pragma once

#include <array>
#include <bitset>
#include <functional>
#include <string_view>
#include <utility>

#include "core/Enums.h"
#include "core/Site.h"
#include "engine/scene/Component.h"

namespace brindlecot {

/// An extracting pipe pulls from each of its six sides on a timer of this name. No side has none.
constexpr std::string_view GetPullTimerName(FacingDirect side) {
    constexpr std::array<std::string_view, kAllSides.size()> kNames = {"PullOnTickDOWN",  "PullOnTickUP",
                                                                       "PullOnTickLEFT",  "PullOnTickRIGHT",
                                                                       "PullOnTickFRONT", "PullOnTickBACK"};
    return IsSide(side) ? kNames[static_cast<std::size_t>(side)] : std::string_view{};
}

/// The repeating timers with which a block pulls from its sides, one a side, and which of them run.
class PullTimers {
public:
    /// A side that is already pulling keeps its timer rather than start it again. Started again, it would
    /// pull at once, so that a pipe woken by a faster neighbour would pull at the neighbour's pace, not its
    /// own; a side that can no longer pull stops at its next tick.
    bool IsPulling(FacingDirect side) const { return IsSide(side) && pulling[Index(side)]; }

    /// Starts the side's timer, which pulls at once. There is nothing to pull from on no side.
    void Start(Component& owner, FacingDirect side, std::string_view timer, double period,
               std::function<void()> pull) {
        if (!IsSide(side)) return;
        pulling[Index(side)] = true;
        owner.StartRepeatingTimer(timer, 0, period, std::move(pull));
    }

    void Stop(Component& owner, FacingDirect side, std::string_view timer) {
        owner.CancelTimer(timer);
        if (IsSide(side)) pulling[Index(side)] = false;
    }

private:
    static std::size_t Index(FacingDirect side) { return static_cast<std::size_t>(side); }

    /// Mirrors HasTimer(timer) for each side, so that a unit arriving at a neighbour need not walk the
    /// block's timers.
    std::bitset<kAllSides.size()> pulling;
};

}  // namespace brindlecot
