/*
 * Drops leftover seconds instead of rounding up, so 7199 seconds read as 1h 59m.
 */
#include "ui/PlayTime.h"

#include <cmath>

namespace brindlecot {

Text PlayTimeText(double seconds) {
    constexpr double kMinute = 60;
    constexpr double kHour = 60 * kMinute;
    return Tr("{0}h {1}m", std::floor(seconds / kHour), std::floor(std::fmod(seconds, kHour) / kMinute));
}

}  // namespace brindlecot
