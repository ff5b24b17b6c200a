#pragma once

#include "core/definitions/ItemAndAmount.h"
#include "engine/scene/Component.h"

namespace brindlecot {

/// A stack lying in the world. It sits on the drop's body, and hands its units to the player on contact.
/// Drops are not saved.
class DropObject final : public Component {
public:
    /// Builds a whole drop, falling onto the blocks of `layer`. `heapPlace` counts the drops spilled at the
    /// same spot before this one: their bodies come to rest together, so each picture takes a place of its
    /// own.
    static DropObject& Create(SceneObject& parent, const ItemAndAmount& stack, Vec2 position, int layer,
                              int heapPlace = 0);

    DropObject(const ItemAndAmount& stack, int layer) : stack(stack), layer(layer) {}

    const ItemAndAmount& GetStack() const { return stack; }

    /// The drop is destroyed with its last unit.
    void TakeOne();

    void OnContactStay(Collider& own, Collider& other) override;

private:
    void PickUp();

    ItemAndAmount stack;
    int layer;
};

}  // namespace brindlecot
