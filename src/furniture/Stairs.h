#pragma once

#include "core/interfaces/BlockInterfaces.h"
#include "world/BlockComponent.h"

namespace brindlecot {

/// Steps that face the player who placed them. The turning key takes them through their four facings.
class Stairs final : public BlockComponent, public IInteractable {
public:
    void Init() override;
    bool Interact(const ItemBase& item, float metaData) override;

private:
    void SetFacingDirection() const;

    FacingDirect* facingDirect = nullptr;
};

}  // namespace brindlecot
