#pragma once

#include <string_view>

#include "core/Enums.h"

namespace brindlecot {

/// An extracting pipe pulls from each of its six sides on a timer of this name.
constexpr std::string_view GetPullTimerName(FacingDirect side) {
    constexpr std::string_view kNames[] = {"PullOnTickDOWN",  "PullOnTickUP",    "PullOnTickLEFT",
                                           "PullOnTickRIGHT", "PullOnTickFRONT", "PullOnTickBACK"};
    return kNames[static_cast<std::size_t>(side)];
}

}  // namespace brindlecot
