#pragma once

#include "world/Anchor.h"
#include "world/BlockComponent.h"

namespace brindlecot {

/// A light that hangs on a neighbouring block, and falls off as an item when that block goes. The turning key
/// moves it to the next side that can hold it.
class Torch final : public BlockComponent, public IInteractable, public IAnchored {
public:
    void Init() override;
    bool Interact(const ItemBase& item, float metaData) override;
    void AnchorDestroyed(SceneObject& anchorObject) override;

private:
    void onDeactivate() override;

    /// Stays as it is when no other side can hold it.
    void SetupSpriteAndAnchor();
    bool CanHangOn(FacingDirect side) const;
    void HangOn(FacingDirect side);
    void ChangeSprite() const;

    /// In the save record; NULL_ while nothing holds the torch.
    FacingDirect* facingDirect = nullptr;
    AnchorHold anchor;
};

}  // namespace brindlecot
