#pragma once

#include <algorithm>

#include "engine/Engine.h"

namespace brindlecot {

/// The game time now, as a block keeps it in its save record.
inline float GetRecordTime() {
    return static_cast<float>(GetEngine().GetClock().GetTime());
}

/// What is left, at `now`, of `length` seconds that began at `start`; a start still to come leaves the whole
/// length, and nothing is ever less than none.
inline float GetTimeLeft(float start, float length, float now = GetRecordTime()) {
    return std::max(length - std::max(now - start, 0.0f), 0.0f);
}

}  // namespace brindlecot
