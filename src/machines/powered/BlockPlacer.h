#pragma once

#include "machines/powered/FacingMachine.h"
#include "world/Buckets.h"

namespace brindlecot {

/// Puts the item in its first input slot into the cell it faces: a block, a plant, or a bucket's liquid.
/// A cycle with an item that cannot go there at all waits, so that it wastes no more energy.
class BlockPlacer final : public FacingMachine {
public:
    BlockPlacer() : FacingMachine(CellEvent::Removed) {}

private:
    bool HasWork() const override { return HasInputItems() && !PlaceSpaceFull(); }
    bool OutputItems() override;

    bool HasInputItems() const;
    /// A fluid gives way.
    bool PlaceSpaceFull() const;

    void Pour(const Buckets::Filled& bucket);
    [[nodiscard]] bool Plant(const BlockBase& plant);
    /// Spends one unit of the first slot on the block, if it stands in the target.
    void PlaceItem(const BlockBase& block);
    void UseItem();
};

}  // namespace brindlecot
