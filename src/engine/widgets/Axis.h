/*
 * Lets one piece of layout code serve both directions; OnAxis undoes the other two: vertically {3,
 * 5} is 5 along and 3 across, and back.
 */
#pragma once

#include "engine/math/Vec2.h"

namespace brindlecot {

enum class Axis { Horizontal, Vertical };

constexpr float Along(Axis axis, Vec2 vector) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}
constexpr float Across(Axis axis, Vec2 vector) {
    return axis == Axis::Horizontal ? vector.y : vector.x;
}
constexpr Vec2 OnAxis(Axis axis, float along, float across) {
    return axis == Axis::Horizontal ? Vec2{along, across} : Vec2{across, along};
}

}  // namespace brindlecot
