#pragma once

#include "engine/math/Vec2.h"

namespace brindlecot {

class Widget;

/// What one finger did to a widget, in interface units.
struct PointerEvent {
    int finger = 0;
    Vec2 position;
    Vec2 delta;  ///< The movement since the last event.
    Vec2 pressPosition;
    Widget* dragged = nullptr;  ///< The widget this finger is dragging, if any.
};

}  // namespace brindlecot
