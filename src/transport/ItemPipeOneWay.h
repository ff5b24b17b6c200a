#pragma once

#include "transport/BaseItemTransfer.h"
#include "world/Facing.h"

namespace brindlecot {

/// Passes units only into the block it faces, wherever they came from. The wrench turns it.
class ItemPipeOneWay final : public BaseItemTransfer, public IInteractable {
public:
    void Init() override;
    bool Interact(const ItemBase& item, float metaData) override;
    void UpdateSelf() override;

private:
    bool PushOneUnit() override { return PushTo(facing.Get()); }

    Facing facing;
};

}  // namespace brindlecot
