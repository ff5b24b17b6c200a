#pragma once

#include "core/interfaces/BlockInterfaces.h"
#include "inventory/window/IAltUI.h"

namespace brindlecot {

/// A block that a tap opens, whatever the player holds. The tap uses nothing up.
class WindowBlock : public IInteractable, public IAltUI {
public:
    bool Interact(const ItemBase& /*item*/, float /*metaData*/) override {
        OpenWindow();
        return false;
    }
};

}  // namespace brindlecot
