#pragma once

#include "core/interfaces/BlockInterfaces.h"
#include "world/BlockComponent.h"

namespace brindlecot {

class TreeManager;

/// A leaf of a grown tree. It decays once the tree is cut. A silk worm infests it, and from it the
/// infestation spreads through all the leaves that touch, across trees and layers.
class Leaf final : public BlockComponent, public IInteractable {
public:
    /// The tree lives for as long as it has a leaf.
    explicit Leaf(TreeManager& treeManager) : treeManager(treeManager) {}

    /// A healthy leaf takes a silk worm.
    bool Interact(const ItemBase& item, float metaData) override;

    bool IsInfected() const { return isInfected; }

    /// Starts an infestation; false when there is one already.
    bool Infect();
    void RestoreInfestation();

    /// Falls after a random delay, perhaps dropping something.
    void Decay();

private:
    void onDeactivate() override;

    void StartSpreading();
    void IncreaseInfection();
    void BecomeInfested();
    bool SpreadInfection() const;
    const ItemBase& DrawDrop() const;

    TreeManager& treeManager;
    int infectionAmount = 0;
    bool isInfected = false;
};

}  // namespace brindlecot
