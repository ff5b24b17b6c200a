#pragma once

#include "inventory/window/IAltUI.h"
#include "power/ElectricalBase.h"

namespace brindlecot {

/// A cable with a large store, and a window that shows how full it is.
class BasicBattery : public ElectricalBase, public IInteractable, public IAltUI {
public:
    bool Interact(const ItemBase& item, float metaData) override;
    void BuildWindow(BlockWindow& window) override;
};

}  // namespace brindlecot
