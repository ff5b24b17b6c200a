#pragma once

namespace brindlecot {

/// What the inventory tells the player's controller.
class IInventoryUser {
public:
    virtual ~IInventoryUser() = default;

    /// Another toolbar slot has been selected, or a stack has come to or gone from the toolbar.
    virtual void RefreshSelectedSlot() = 0;

    /// The inventory screen has opened or closed, whoever asked for it.
    virtual void InventoryToggled(bool open) = 0;
};

}  // namespace brindlecot
