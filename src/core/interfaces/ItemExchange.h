#pragma once

#include <span>

#include "core/definitions/ItemAndAmount.h"

namespace brindlecot {

// Items pass between blocks one unit a call, and only when a pipe acts. Each side keeps its own save record
// and window current. Registrations are handles: a block that has been removed is never called.

/// A pipe that waits for room in the blocks it pushes into.
class IItemPusher {
public:
    virtual ~IItemPusher() = default;
    virtual void SpaceAdded() = 0;
};

/// A pipe that waits for items in the blocks it pulls from.
class IItemPuller {
public:
    virtual ~IItemPuller() = default;

    /// `key` is the one the puller registered under.
    virtual void ItemAdded(FacingDirect key) = 0;
};

/// A block that units can be pushed into.
class IItemInput {
public:
    virtual ~IItemInput() = default;

    /// A first test only: AddItem may still refuse.
    virtual bool IsFullWithItem(int itemID, float metaData) const = 0;

    /// `sourceDirction` is the side of this block on which the pusher lies. False changes nothing.
    [[nodiscard]] virtual bool AddItem(const ItemBase& item, FacingDirect sourceDirction, float metaData) = 0;

    virtual void AddPusher(IItemPusher& itemPusher) = 0;
    virtual void RemovePusher(IItemPusher& itemPusher) = 0;
};

/// A block that units can be pulled from.
class IIntemOutput {
public:
    virtual ~IIntemOutput() = default;

    virtual bool IsEmpty() const = 0;

    /// The slots that can be pulled from, empty ones included. TakeItem changes them.
    virtual std::span<const ItemAndAmount> GetItems() const = 0;

    /// Takes from the first slot of that kind; false when there is none.
    [[nodiscard]] virtual bool TakeItem(const ItemBase& item, float metaData) = 0;

    /// One puller for each key, which the puller chooses.
    virtual void AddOutput(IItemPuller& itemPuller, FacingDirect key) = 0;
    virtual void RemoveOutput(FacingDirect key) = 0;
};

}  // namespace brindlecot
