#pragma once

#include "core/interfaces/BlockInterfaces.h"
#include "world/BlockComponent.h"

namespace brindlecot {

/// A trapdoor. Open, it lets bodies and light through; the turning key moves its hinge to the other side.
class Hatch final : public BlockComponent, public IInteractable {
public:
    void Init() override;
    void InitFromFile() override { SetUp(FacingDirect::LEFT); }
    bool Interact(const ItemBase& item, float metaData) override;

private:
    void SetUp(FacingDirect unlessSaved);
    void ShowState() const;

    FacingDirect* facingDirect = nullptr;
    bool* hatchOpen = nullptr;
    Collider* hatchCollider = nullptr;
};

}  // namespace brindlecot
