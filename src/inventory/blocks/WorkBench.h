#pragma once

#include "core/interfaces/BlockInterfaces.h"
#include "inventory/InventoryScreen.h"
#include "world/BlockComponent.h"

namespace brindlecot {

/// A tap opens the inventory with the recipes that need a workbench as well.
class WorkBench final : public BlockComponent, public IInteractable {
public:
    bool Interact(const ItemBase& /*item*/, float /*metaData*/) override {
        InventoryScreen::instance->OpenFromBench();
        return false;
    }
};

}  // namespace brindlecot
