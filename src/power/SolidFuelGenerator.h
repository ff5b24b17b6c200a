#pragma once

#include "inventory/window/BlockWindow.h"
#include "power/BurningGenerator.h"

namespace brindlecot {

/// Burns the items of its first slot, one at a time. Anything there that is no fuel blocks it.
class SolidFuelGenerator final : public BurningGenerator {
public:
    void BuildWindow(BlockWindow& window) override {
        ShowFirebox(window, "Fuel");
        window.GetBody().AddDescription(GetBlock());
    }

private:
    std::optional<float> TakeFuel() override {
        const float burnTime = inputItems[0].item->burnTime;
        if (burnTime <= 0) return std::nullopt;
        UseItemInSlot(0);
        return burnTime;
    }
};

}  // namespace brindlecot
