#pragma once

#include "machines/powered/RecipelessMachine.h"

namespace brindlecot {

class DropObject;

/// Gathers the drops in a square around itself, on every layer, a few units a cycle.
class VacuumCollector final : public RecipelessMachine, public ITriggered {
public:
    struct Tier {
        float boxSize;      ///< The side of the zone, in cells.
        float contactSize;  ///< The side of the square in which an arriving drop wakes the collector.
        int numOfItemsToPickUpPerTick;
    };

    void Triggered() override { CheckIfShouldProcess(); }

    /// A drop that the next cycle would take, or null.
    DropObject* DropObjectInZone() const;

    void BuildWindow(BlockWindow& window) override;

private:
    void SetUp() override;
    bool HasWork() const override { return DropObjectInZone() != nullptr; }
    bool CanGoOn() const override { return HasWork(); }
    bool OutputItems() override;

    void SetupZone();

    Tier tier{};
};

}  // namespace brindlecot
