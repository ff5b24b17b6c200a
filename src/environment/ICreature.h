#pragma once

#include "engine/math/Vec2.h"

namespace brindlecot {

/// What the player can strike: a component on the object whose solid collider lies on the creatures' layer.
class ICreature {
public:
    virtual ~ICreature() = default;
    virtual bool IsDead() const = 0;
    virtual void TakeDamage(float damage, Vec2 damageCauserPos, bool playerDamage) = 0;
};

}  // namespace brindlecot
