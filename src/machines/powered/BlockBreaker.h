#pragma once

#include "machines/powered/FacingMachine.h"

namespace brindlecot {

/// Takes the block it faces out of the world and into its outputs, as that block's own item whatever it
/// would drop. Stone that touches both water and lava is left standing, and so gives stone without end.
class BlockBreaker : public FacingMachine {
public:
    BlockBreaker() : FacingMachine(CellEvent::Added) {}

    /// What the next cycle would take, or null.
    const BlockBase* FindBlockToBreak() const;

    void BuildWindow(BlockWindow& window) override;

private:
    bool HasWork() const final { return FindBlockToBreak() != nullptr; }
    bool OutputItems() final;
    virtual bool Accepts(const BlockBase& /*block*/) const { return true; }
};

}  // namespace brindlecot
