#pragma once

#include "engine/Engine.h"

namespace brindlecot {

/// The game time now, as a block keeps it in its save record.
inline float GetRecordTime() {
    return static_cast<float>(GetEngine().GetClock().GetTime());
}

}  // namespace brindlecot
