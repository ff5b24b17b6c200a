#pragma once

#include <optional>

#include "engine/input/Touch.h"

namespace brindlecot {

/// Follows the newest finger that came down on the world, and tells a hold from a tap. A key is no such
/// finger, and neither is one that came down on the interface, wherever it goes from there.
class WorldTouch {
public:
    /// To be called once a frame.
    void Update();

    /// True up to and including the frame in which the finger lifts.
    bool IsDown() const { return lastTouch.has_value(); }
    bool HasBegun() const { return IsDown() && lastTouch->phase == TouchPhase::Began; }
    bool IsLifted() const { return IsDown() && lastTouch->IsLifted(); }

    /// The finger has been down for longer than a tap, and still is.
    bool IsHeld() const { return IsDown() && !IsLifted() && IsLong(); }
    bool HasEndedHold() const { return IsLifted() && IsLong(); }

    /// Lets go of the finger: nothing more that it does counts.
    void Forget() { lastTouch.reset(); }

    /// Where the finger is. It must be down.
    Vec2 GetPixel() const { return lastTouch->position; }
    Vec2 GetWorldPoint() const;

private:
    bool IsLong() const;

    std::optional<Touch> lastTouch;
    double touchTimer = 0;
};

}  // namespace brindlecot
