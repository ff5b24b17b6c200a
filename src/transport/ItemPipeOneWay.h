#pragma once

#include "transport/BaseItemTransfer.h"
#include "world/Facing.h"

namespace brindlecot {

/// Passes units only into the block it faces, wherever they came from. The wrench turns it.
class ItemPipeOneWay final : public BaseItemTransfer, public IInteractable {
public:
    void Init() override { SetUp(GetSideOfPlayer()); }
    void InitFromFile() override { SetUp(FacingDirect::LEFT); }
    bool Interact(const ItemBase& item, float metaData) override;
    void UpdateSelf() override;

private:
    void SetUp(FacingDirect unlessSaved);
    bool PushOneUnit() override { return PushTo(facing.Get()); }

    Facing facing;
};

}  // namespace brindlecot
