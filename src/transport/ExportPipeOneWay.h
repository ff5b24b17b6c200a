#pragma once

#include "transport/ExportPipe.h"
#include "world/Facing.h"

namespace brindlecot {

/// The extracting pipe: it pulls from every side but the one it faces, and pushes only into that. The wrench
/// turns it.
class ExportPipeOneWay final : public ExportPipe, public IInteractable {
public:
    void Init() override;
    bool Interact(const ItemBase& item, float metaData) override;
    void UpdateSelf() override;

private:
    bool PullsFrom(FacingDirect side) const override { return side != facing.Get(); }
    bool PushOneUnit() override { return PushTo(facing.Get()); }

    Facing facing;
};

}  // namespace brindlecot
