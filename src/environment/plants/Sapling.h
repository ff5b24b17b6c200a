#pragma once

#include "core/interfaces/BlockInterfaces.h"
#include "world/BlockComponent.h"

namespace brindlecot {

class ParticleSystem;
class TreeManager;

/// The block of a tree that has not grown yet. It only passes taps and its own removal on to the tree.
class Sapling final : public BlockComponent, public IInteractable {
public:
    void Init() override;

    /// A saved sapling is found by its tree.
    void InitFromFile() override {}

    bool Interact(const ItemBase& item, float metaData) override;

    Handle<TreeManager> treeManager;

private:
    void onDeactivate() override;

    ParticleSystem* sparkles = nullptr;
};

}  // namespace brindlecot
