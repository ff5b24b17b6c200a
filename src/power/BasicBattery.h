#pragma once

#include "inventory/window/WindowBlock.h"
#include "power/ElectricalBase.h"

namespace brindlecot {

/// A cable with a large store, and a window that shows how full it is.
class BasicBattery : public ElectricalBase, public WindowBlock {
public:
    void BuildWindow(BlockWindow& window) override;
};

}  // namespace brindlecot
