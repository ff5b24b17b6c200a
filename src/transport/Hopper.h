#pragma once

#include "inventory/window/WindowBlock.h"
#include "transport/ExportPipe.h"
#include "world/Facing.h"

namespace brindlecot {

/// Pulls from the block above and pushes into the one it faces, which is never the one above: a facing of UP
/// acts as DOWN. The wrench turns it, and any other tap opens its slots.
class Hopper final : public ExportPipe, public WindowBlock {
public:
    void Init() override;
    bool Interact(const ItemBase& item, float metaData) override;
    void UpdateSelf() override;

    void BuildWindow(BlockWindow& window) override;
    void ItemsUpdated() override;

private:
    FacingDirect GetOutputSide() const {
        return facing.Get() == FacingDirect::UP ? FacingDirect::DOWN : facing.Get();
    }
    bool PullsFrom(FacingDirect side) const override { return side == FacingDirect::UP; }
    /// It has only the one side to pull from.
    std::string_view GetPullTimer(FacingDirect /*side*/) const override { return "PullOnTick"; }
    bool PushOneUnit() override { return PushTo(GetOutputSide()); }

    Facing facing;
};

}  // namespace brindlecot
