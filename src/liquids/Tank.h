#pragma once

#include "inventory/window/IAltUI.h"
#include "liquids/BaseLiquidTransfer.h"

namespace brindlecot {

/// A liquid pipe with a large store, and a window that shows what it holds.
class Tank final : public BaseLiquidTransfer, public IInteractable, public IAltUI {
public:
    bool Interact(const ItemBase& item, float metaData) override;
    void BuildWindow(BlockWindow& window) override;
};

}  // namespace brindlecot
