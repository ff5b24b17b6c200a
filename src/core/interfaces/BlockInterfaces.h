#pragma once

#include <algorithm>
#include <span>

#include "core/definitions/ItemBase.h"

namespace brindlecot {

class SceneObject;

/// What a machine answers when a cable or a liquid pipe asks for its priority: above every cable, battery
/// and pipe, so that a machine is fed before the network around it.
inline constexpr int kMachinePriority = 5;

/// A block that answers a tap.
class IInteractable {
public:
    virtual ~IInteractable() = default;

    /// `item` is the empty item for an empty hand. True when the block used up one unit of it, which the
    /// caller then takes from the player.
    virtual bool Interact(const ItemBase& item, float metaData) = 0;
};

/// A block that pipes and cables join up with.
class ITile {
public:
    virtual ~ITile() = default;

    virtual std::span<const TileType> GetTileType() const = 0;

    bool Offers(std::span<const TileType> anyOf) const {
        return std::ranges::find_first_of(anyOf, GetTileType()) != anyOf.end();
    }

    /// Whether its own sprite follows its connections.
    virtual bool IsTileable() const { return false; }

    /// Recomputes that sprite.
    virtual void UpdateSelf() {}
};

/// Something that hangs on a block.
class IAnchored {
public:
    virtual ~IAnchored() = default;
    virtual void AnchorDestroyed(SceneObject& anchor) = 0;
};

/// The owner of a trigger zone.
class ITriggered {
public:
    virtual ~ITriggered() = default;

    /// Something has begun to touch the zone.
    virtual void Triggered() = 0;
};

}  // namespace brindlecot
