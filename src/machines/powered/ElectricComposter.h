#pragma once

#include "machines/PoweredMachine.h"

namespace brindlecot {

/// Gathers compost points, one item a cycle, and gives the recipe's product for a hundred of them; points
/// beyond that are not kept. The definition's first recipe is the table of points.
class ElectricComposter final : public PoweredMachine {
public:
    static constexpr float kDirtAmountNeeded = 100;

    float GetPoints() const { return *dirtStored; }

    void BuildWindow(BlockWindow& window) override;

private:
    void SetUp() override;
    bool OutputItems() override;

    float* dirtStored = nullptr;
};

}  // namespace brindlecot
