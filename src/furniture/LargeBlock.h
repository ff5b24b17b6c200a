#pragma once

#include "core/interfaces/BlockInterfaces.h"
#include "engine/scene/SceneObject.h"
#include "world/BlockComponent.h"

namespace brindlecot {

/// A piece of furniture that covers two cells and faces left or right. Its tile shows one half and a child
/// object the other.
class LargeBlock : public BlockComponent, public IInteractable {
protected:
    /// Takes up the saved record, or makes one that faces the way the player does.
    void TakeRecord();

    /// Faces toward +x (1) or -x (-1), in the world and in a record made for the purpose if need be.
    void Face(float direction);
    float GetDirection() const { return GetObject().GetScale().x; }

    SpriteRenderer& MakeOtherHalf(Vec2 offset) const;

    /// The half of the picture whose sprite is named after the item's, with this ending.
    const Sprite* GetPart(std::string_view ending) const;

    SavableLargeBlock* record = nullptr;
};

}  // namespace brindlecot
