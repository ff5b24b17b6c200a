/*
 * Copies x and y between the two vector types, with no change of scale or axes.
 */
#include "engine/physics/Box2DVectors.h"

#include <box2d/b2_math.h>

namespace brindlecot {

b2Vec2 ToBox2D(Vec2 vector) {
    return {vector.x, vector.y};
}

Vec2 FromBox2D(b2Vec2 vector) {
    return {vector.x, vector.y};
}

}  // namespace brindlecot
