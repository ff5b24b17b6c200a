/*
 * Carries a tree from its sapling to its last leaf and keeps the save record in step. Plant or
 * SpawnTreesFromFile creates the component, and a sapling ticks in IncreaseGrowthTime until
 * CreateTree replaces it with logs and leaves. The anchor then moves from the soil to the top log,
 * and losing that sets the leaves decaying. Leaves and sapling report their own removal, and End
 * destroys the object and erases the record. The component holds a reference into that record, so
 * nothing may use it after End.
 */
#include "environment/plants/TreeManager.h"

#include <set>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/Stats.h"
#include "engine/platform/Log.h"
#include "environment/plants/Leaf.h"
#include "environment/plants/Sapling.h"
#include "environment/plants/TreeShape.h"
#include "save/FreeIds.h"
#include "save/records/SavedList.h"
#include "world/WorldManager.h"

namespace brindlecot {

namespace {

constexpr std::string_view kGrowthTimer = "IncreaseGrowthTime";
constexpr float kLeastGrowthPerTap = 2;
constexpr float kMostGrowthPerTap = 5;

auto& Records() {
    return GetWorld().GetSave().savableBlocks.treeDictionary;
}

}  // namespace

void TreeManager::Plant(Sapling& sapling, const TreeBase& kind) {
    const Site site = sapling.GetSite();
    const int id = FirstFreeTree(Records(), 0);
    // Stored before the component is made, which keeps a reference to it.
    SavableTree& record = Records().Set(
        id,
        {.growthTime = static_cast<float>(GetEngine().GetRandom().Range(kind.minGrowTime, kind.maxGrowTime)),
         .treeName = kind.name,
         .position = site.cell.Centre(),
         .layer = site.layer,
         .anchorPos = site.cell.Below().Centre()});
    Create(id, kind, record).StartGrowing(sapling);
}

void TreeManager::SpawnTreesFromFile() {
    std::vector<int> treesToRemove;
    for (auto& [id, record] : Records()) {
        const TreeBase* kind = GetData().GetTreeByName(record.treeName);
        TreeManager* tree = kind ? &Create(id, *kind, record) : nullptr;
        if (tree && tree->InitFromFile()) continue;

        Log::Warning("Tree {} does not fit the world and is forgotten", id);
        if (tree) tree->GetObject().Destroy();
        // Erased after the loop, since erasing here would disturb the iteration.
        treesToRemove.push_back(id);
    }
    for (int id : treesToRemove) Records().Erase(id);
}

void TreeManager::Interact() {
    growthAmount += GetEngine().GetRandom().Range(kLeastGrowthPerTap, kMostGrowthPerTap);
}

void TreeManager::SaplingDestroyed() {
    if (sapling) End();
}

void TreeManager::LeafInfected(const Leaf& leaf) {
    if (const auto index = IndexOf(leaf)) record.infectedLeaves[static_cast<std::size_t>(*index)] = true;
}

void TreeManager::LeafDestroyed(const Leaf& leaf) {
    const auto index = IndexOf(leaf);
    if (!index) return;
    // The three lists share one index, so an entry must leave all of them together.
    leafScripts.erase(leafScripts.begin() + *index);
    record.leafPositions.erase(record.leafPositions.begin() + *index);
    record.infectedLeaves.erase(record.infectedLeaves.begin() + *index);
    if (leafScripts.empty()) End();
}

void TreeManager::AnchorDestroyed(SceneObject& /*anchorObject*/) {
    if (sapling) return CancelGrowth();
    // Marked in the record, so that a tree loaded halfway through its decay goes on decaying.
    record.rootLogPos = SavableTree::kNoRootLog;
    startDecay();
}

TreeManager& TreeManager::Create(int treeID, const TreeBase& kind, SavableTree& record) {
    SceneObject& object = GetWorld().GetObject().CreateChild(fmt::format("Tree{}{}", treeID, kind.name));
    return object.AddComponent<TreeManager>(treeID, kind, record);
}

Site TreeManager::SiteOf(SavableVector2 position) const {
    return {Cell::Nearest({position.x, position.y}), record.layer};
}

// The record tells three stages apart. Neither root log nor leaves means a sapling, a root log
// means a standing tree, and leaves without a root log are a crown in decay, whose leaves draw new
// delays.
bool TreeManager::InitFromFile() {
    const bool hasRootLog = record.rootLogPos.x != SavableTree::kNoRootLog.x;
    if (!hasRootLog && record.leafPositions.empty()) return RestoreSapling();
    if ((hasRootLog && !HangOn(SiteOf(record.rootLogPos))) || !RestoreCrown()) return false;
    if (!hasRootLog) startDecay();
    return true;
}

bool TreeManager::RestoreSapling() {
    auto* saved = GetWorld().FindBehaviour<Sapling>(SiteOf(record.position));
    // A sapling that already has a tree was claimed by another record.
    if (!saved || saved->treeManager) return false;
    StartGrowing(*saved);
    return true;
}

bool TreeManager::RestoreCrown() {
    std::set<Cell> cells;
    for (SavableVector2 position : record.leafPositions) {
        const Tile* tile = GetWorld().GetTile(SiteOf(position));
        // Refuses a leaf that already has a behaviour or that the record lists twice. The checks
        // are finished before AdoptLeaves, so a refused record changes no leaf.
        if (!tile || tile->block != tree.leaf || tile->behaviour || !cells.insert(tile->origin.cell).second)
            return false;
    }
    if (cells.empty() || record.infectedLeaves.size() != cells.size()) return false;
    AdoptLeaves();
    return true;
}

void TreeManager::StartGrowing(Sapling& planted) {
    sapling = planted;
    planted.treeManager = this;
    HangOn(SiteOf(record.anchorPos));
    StartRepeatingTimer(kGrowthTimer, 1, 1, [this] { IncreaseGrowthTime(); });
}

void TreeManager::IncreaseGrowthTime() {
    // A growthTime of 60 takes 60 ticks untouched. Taps just add to the amount, so even after
    // enough of them the tree waits for the next tick.
    if (++growthAmount < record.growthTime) return;
    CancelTimer(kGrowthTimer);
    CreateTree();
}

void TreeManager::CreateTree() {
    WorldManager& world = GetWorld();
    const Site foot = SiteOf(record.position);
    const auto siteOf = [foot](Cell offset) { return Site{foot.cell + offset, foot.layer}; };
    const TreeShape shape = TreeShape::Draw(tree, GetEngine().GetRandom());
    for (int row = 1; row <= shape.height; ++row) {
        // CheckSpaceAvailable answers true for an occupied cell. Row 0 is left out, as the sapling
        // itself stands there.
        if (world.CheckSpaceAvailable(siteOf({0, row}))) return CancelGrowth();
    }

    RemoveSapling();
    Track(Stats::kTreesGrown);
    for (Cell log : shape.logs) world.SpawnTile(siteOf(log), *tree.log->As<BlockBase>());
    // The last log is the topmost: a height of 8 puts it in row 5. There has to be one, so the
    // height must be at least 3.
    record.rootLogPos = siteOf(shape.logs.back()).cell.Centre();
    HangOn(siteOf(shape.logs.back()));

    for (Cell leaf : shape.leaves) {
        // Leaves fill what is still free, so the logs have to stand already.
        if (world.CheckSpaceAvailable(siteOf(leaf))) continue;
        world.SpawnTile(siteOf(leaf), *tree.leaf->As<BlockBase>());
        record.leafPositions.push_back(siteOf(leaf).cell.Centre());
    }
    record.infectedLeaves.assign(record.leafPositions.size(), false);
    AdoptLeaves();
}

void TreeManager::CancelGrowth() {
    // The drop needs the sapling's position, so it comes before RemoveSapling empties the handle.
    GetWorld().SpawnDropObject(*tree.sapling, tree.sapling->metaData, 1, sapling->GetPosition(),
                               record.layer);
    RemoveSapling();
    End();
}

// Lets go of the sapling first, so that its removal is not taken for the player breaking it.
void TreeManager::RemoveSapling() {
    GetWorld().RemoveTile(std::exchange(sapling, {})->GetSite());
}

bool TreeManager::HangOn(Site site) {
    return anchor.HangOn(GetWorld().GetTile(site), *this);
}

void TreeManager::AdoptLeaves() {
    for (std::size_t i = 0; i < record.leafPositions.size(); ++i) {
        // The leaf joins the list before RestoreInfestation, which calls LeafInfected and can be
        // recorded only if IndexOf finds the leaf.
        Leaf& leaf =
            *leafScripts.emplace_back(&GetWorld().AddBehaviour<Leaf>(SiteOf(record.leafPositions[i]), *this));
        if (record.infectedLeaves[i]) leaf.RestoreInfestation();
    }
}

void TreeManager::startDecay() const {
    for (Leaf* leaf : leafScripts) leaf->Decay();
}

std::optional<std::ptrdiff_t> TreeManager::IndexOf(const Leaf& leaf) const {
    const auto found = std::ranges::find(leafScripts, &leaf);
    if (found == leafScripts.end()) return std::nullopt;
    return found - leafScripts.begin();
}

void TreeManager::End() {
    anchor.LetGo();
    GetObject().Destroy();
    Records().Erase(treeID);
}

}  // namespace brindlecot
