#pragma once

#include "engine/math/Vec2.h"

namespace brindlecot {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger in one frame. Every finger is seen for at least two frames: its first and its last.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;         ///< In screen pixels, y down.
    Vec2 delta;            ///< The movement since the frame before.
    bool fromKey = false;  ///< A key holding an on-screen button down, not a finger that points at something.

    bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

}  // namespace brindlecot
