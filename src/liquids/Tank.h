#pragma once

#include "inventory/window/WindowBlock.h"
#include "liquids/BaseLiquidTransfer.h"

namespace brindlecot {

/// A liquid pipe with a large store, and a window that shows what it holds.
class Tank final : public BaseLiquidTransfer, public WindowBlock {
public:
    void BuildWindow(BlockWindow& window) override;
};

}  // namespace brindlecot
