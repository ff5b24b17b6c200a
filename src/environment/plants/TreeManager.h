#pragma once

#include <optional>
#include <vector>

#include "core/definitions/TreeBase.h"
#include "save/records/BlockRecords.h"
#include "world/Anchor.h"
#include "world/BlockComponent.h"

namespace brindlecot {

class Leaf;
class Sapling;

/// One tree, from its sapling to its last leaf, and its save record. It hangs first on the sapling's soil and
/// then on its top trunk log, without which its leaves decay.
class TreeManager final : public Component, public IAnchored {
public:
    /// Starts a tree for a sapling that has just been planted.
    static void Plant(Sapling& sapling, const TreeBase& kind);

    /// Restores every saved tree. A record that does not fit the world is dropped, and its blocks stay.
    static void SpawnTreesFromFile();

    TreeManager(int treeID, const TreeBase& tree, SavableTree& record)
        : treeID(treeID), tree(tree), record(record) {}

    const TreeBase& GetKind() const { return tree; }

    /// A tap on the sapling hurries it on.
    void Interact();
    void SaplingDestroyed();
    void LeafInfected(const Leaf& leaf);
    void LeafDestroyed(const Leaf& leaf);
    void AnchorDestroyed(SceneObject& anchorObject) override;

private:
    static TreeManager& Create(int treeID, const TreeBase& kind, SavableTree& record);

    Site SiteOf(SavableVector2 position) const;
    bool InitFromFile();
    bool RestoreSapling();
    bool RestoreCrown();

    void StartGrowing(Sapling& planted);
    void IncreaseGrowthTime();
    void CreateTree();
    void CancelGrowth();
    void RemoveSapling();

    bool HangOn(Site site);
    void AdoptLeaves();
    void startDecay() const;
    /// Empty for a leaf that is not this tree's, which then changes nothing of it.
    std::optional<std::ptrdiff_t> IndexOf(const Leaf& leaf) const;
    void End();

    int treeID;
    const TreeBase& tree;
    SavableTree& record;
    Handle<Sapling> sapling;
    AnchorHold anchor;

    /// In the order of the record's lists.
    std::vector<Leaf*> leafScripts;

    /// In seconds. It is not saved: a loaded sapling starts again.
    float growthAmount = 0;
};

}  // namespace brindlecot
