/*
 * Keeps the tiles, the saved block map, the lighting and the event bus in step as blocks come, go,
 * move and change. Tiles enter the layers through Register and leave through Unregister. A spawn
 * first clears the site, then makes the object and queues a delayed announcement; the set-up
 * afterwards attaches a behaviour and fills a large block's other cells. Those cells hold the same
 * object pointer, by which a removal or a move finds them again.
 */
#include "world/WorldManager.h"

#include "core/EventManager.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "save/records/SavedList.h"
#include "world/TileObject.h"

namespace brindlecot {

namespace {

/// The cells of a large block besides its own, when it extends toward +x (1) or -x (-1).
std::vector<Site> OtherCells(Site origin, const LargeBlockBase& block, int direction) {
    // A block of size 2 by 2 with direction -1 gives the offsets (0, 1), (-1, 0) and (-1, 1).
    std::vector<Site> sites;
    for (int i = 0; i < static_cast<int>(block.size.x); ++i) {
        for (int j = 0; j < static_cast<int>(block.size.y); ++j) {
            if (i != 0 || j != 0) sites.push_back({origin.cell + Cell{i * direction, j}, origin.layer});
        }
    }
    return sites;
}

}  // namespace

WorldManager::WorldManager(SavedList& save, BlockBehaviourTable behaviours)
    : Singleton(this), save(save), behaviours(behaviours) {}

void WorldManager::OnCreate() {
    drops = GetObject().AddComponent<DropSpawner>();
    EventManager::StartListening(Events::kQuitting, *this, [this] { shutdown = true; });
}

bool WorldManager::IsShuttingDown() const {
    return shutdown || GetObject().GetScene().IsUnloading();
}

const Tile& WorldManager::SpawnTile(Site site, const BlockBase& block, bool liquid) {
    const Tile& tile = SpawnTileNonSaving(site, block, liquid);
    // The save is written after the spawn, because removing an old block erases the site's entry.
    // Records are erased here too, since on a free site that removal returns early and erases
    // nothing.
    save.savableBlocks.EraseRecordsAt(site);
    save.savableBlocks.baseBlockDictionary[site.layer].Set(site.cell, block.itemName);
    if (links.progress) links.progress->ItemPlaced(block);
    return tile;
}

const Tile& WorldManager::SpawnTileNonSaving(Site site, const BlockBase& block, bool liquid) {
    RemoveTile(site);
    AnnounceLater(site);
    return Register(site, TileObject::Create(GetObject(), site, block), liquid);
}

const Tile& WorldManager::PlaceBlock(Site site, const BlockBase& block) {
    const Tile& tile = SpawnTile(site, block);
    InitialiseComplexBlocks(site, false);
    return tile;
}

void WorldManager::RemoveTile(Site site) {
    const Tile* tile = GetTile(site);
    // The object is destroyed while its cells are still registered, so a removal step that asks
    // for the same removal again stops here.
    if (!tile || tile->object->IsDestroyed()) return;

    const std::vector<Site> covered = GetCoveredSites(*tile);
    tile->object->Destroy();
    Unregister(covered);
}

void WorldManager::RemoveFluidTile(Site site) {
    RemoveTile(site);
    if (links.liquids) links.liquids->RemoveFluid(site);
}

void WorldManager::RenameTile(Site site, const BlockBase& block) {
    RenameTileNonSaving(site, block);
    save.savableBlocks.baseBlockDictionary[site.layer].Set(site.cell, block.itemName);
}

void WorldManager::RenameTileNonSaving(Site site, const BlockBase& block) {
    Tile& tile = *EditLayer(site.layer).Find(site.cell);
    tile.block = &block;
    if (tile.behaviour) tile.behaviour->block = &block;
    TileObject::Show(tile);
}

void WorldManager::MoveBlock(Site from, Site to) {
    // A copy, because Unregister erases the entry it came from. The old cells must be collected
    // before the origin changes, as the search starts from it.
    Tile tile = *GetTile(from);
    Unregister(GetCoveredSites(tile));

    tile.origin = to;
    TileObject::Put(tile);
    Register(to, tile, false);
    save.savableBlocks.baseBlockDictionary[to.layer].Set(to.cell, tile.block->itemName);
    if (tile.behaviour) Adopt(to, *tile.behaviour);
    PopulateDicrionaryForLargeBlock(to);
    EventManager::TriggerEvent(to.Event(CellEvent::Added));
}

void WorldManager::SpawnDropObject(const ItemAndAmount& stack, Vec2 position, int layer) {
    if (!IsShuttingDown() && !stack.IsEmpty() && stack.amount > 0) drops->Queue(stack, position, layer);
}

void WorldManager::InitialiseComplexBlocks(Site site, bool fromFile) {
    const Tile* tile = GetTile(site);
    const BlockBehaviour behaviour = tile ? behaviours(*tile->block) : BlockBehaviour{};
    if (!behaviour.add) return;
    if (behaviour.timing == BlockBehaviour::Timing::AtOnce) return SetUp(site, behaviour, fromFile);

    // The world's own timer, so that the set-up does not depend on whoever placed the block.
    if (fromFile) ++savedBlocksWaiting;
    // The count goes down even if the block has gone meanwhile, or loading would never finish. The
    // handle follows the object rather than the site, so a block put there since does not receive
    // the old one's behaviour.
    StartTimer("SetUp", kSetUpDelay, [=, this, object = Handle(*tile->object)] {
        if (fromFile) --savedBlocksWaiting;
        if (object) SetUp(site, behaviour, fromFile);
    });
}

bool WorldManager::CheckSpawnLargeBlock(Site site, const LargeBlockBase& block) const {
    return std::ranges::none_of(OtherCells(site, block, NewLargeBlockDirection()),
                                [this](Site other) { return CheckSpaceAvailable(other); });
}

int WorldManager::NewLargeBlockDirection() const {
    return !links.player || links.player->IsFacingRight() ? 1 : -1;
}

void WorldManager::SetUp(Site site, BlockBehaviour behaviour, bool fromFile) {
    BlockComponent& component = behaviour.add(*GetTile(site)->object);
    // Adopting comes first so that the behaviour knows its site, block and renderer when its
    // initialisation runs.
    Adopt(site, component);
    if (fromFile) {
        component.loaded = true;
        component.InitFromFile();
    } else {
        component.Init();
    }
    // Initialisation may have ended in the block's removal, and the filling step needs a tile at
    // the site. It comes last because it reads which way the object faces.
    if (!component.IsDestroyed()) PopulateDicrionaryForLargeBlock(site);
}

void WorldManager::Adopt(Site site, BlockComponent& behaviour) {
    Tile& tile = *EditLayer(site.layer).Find(site.cell);
    tile.behaviour = &behaviour;
    behaviour.site = site;
    behaviour.block = tile.block;
    behaviour.renderer = tile.renderer;
    ++behaviour.neighbourhoodVersion;
    for (FacingDirect side : kAllSides) {
        const Tile* neighbour = GetTile(site.Toward(side));
        if (neighbour && neighbour->behaviour) ++neighbour->behaviour->neighbourhoodVersion;
    }
}

void WorldManager::Disown(const BlockComponent& behaviour) {
    const Tile* tile = GetTile(behaviour.site);
    // A behaviour that has already been replaced, or whose tile is gone, must not clear its
    // successor's pointer.
    if (!tile || tile->behaviour != &behaviour) return;
    for (Site site : GetCoveredSites(*tile)) EditLayer(site.layer).Find(site.cell)->behaviour = nullptr;
}

void WorldManager::PopulateDicrionaryForLargeBlock(Site site) {
    const Tile& tile = *GetTile(site);
    const auto* large = tile.block->As<LargeBlockBase>();
    if (!large) return;
    for (Site other : OtherCells(site, *large, tile.object->GetScale().x < 0 ? -1 : 1)) {
        // An occupied cell keeps its block, and the large block simply does without it. The others
        // receive a copy whose origin is still the main site.
        if (CheckSpaceAvailable(other)) continue;
        Register(other, tile, false);
        EventManager::TriggerEvent(other.Event(CellEvent::Added));
    }
    EventManager::TriggerEvent(Events::kBlocksFilled);
}

std::vector<Site> WorldManager::GetCoveredSites(const Tile& tile) const {
    std::vector<Site> sites{tile.origin};
    const auto* large = tile.block->As<LargeBlockBase>();
    if (!large) return sites;
    // Both sides are searched, so the result does not depend on how the object faces now. The
    // column above the origin turns up in both passes, hence the check for known sites.
    for (int direction : {1, -1}) {
        for (Site site : OtherCells(tile.origin, *large, direction)) {
            const Tile* other = GetTile(site);
            const bool known = std::ranges::find(sites, site) != sites.end();
            if (other && other->object == tile.object && !known) sites.push_back(site);
        }
    }
    return sites;
}

const Tile& WorldManager::Register(Site site, const Tile& tile, bool liquid) {
    if (links.lighting) links.lighting->AddBlock(site, tile.block->transparency, liquid);
    return EditLayer(site.layer).Set(site.cell, tile);
}

// Every cell is free before any listener hears of one.
void WorldManager::Unregister(std::span<const Site> sites) {
    for (Site site : sites) {
        if (links.lighting) links.lighting->RemoveBlock(site);
        EditLayer(site.layer).Erase(site.cell);
        save.savableBlocks.baseBlockDictionary[site.layer].Erase(site.cell);
        save.savableBlocks.EraseRecordsAt(site);
    }
    if (shutdown) return;
    for (Site site : sites) {
        EventManager::TriggerEventWithParameter(Events::kTileRemoved, site.cell, site.layer);
        EventManager::TriggerEvent(site.Event(CellEvent::Removed));
    }
}

void WorldManager::AnnounceLater(Site site) {
    const std::uint64_t frame = GetEngine().GetClock().GetFrameCount();
    // Three tiles spawned in frame 10 share one batch and one timer, and a tile in frame 11 starts
    // another. The test for an empty queue covers frame 0, which equals the initial
    // lastBatchFrame.
    if (std::exchange(lastBatchFrame, frame) != frame || announcements.empty()) {
        announcements.emplace_back();
        StartTimer("Announce", kAnnounceDelay, [this] { AnnounceOldest(); });
    }
    announcements.back().push_back(site);
}

void WorldManager::AnnounceOldest() {
    // The batch leaves the queue before any event is raised, because a listener may spawn tiles
    // and so add to the queue.
    const std::vector<Site> batch = std::move(announcements.front());
    announcements.pop_front();
    for (Site site : batch) {
        EventManager::TriggerEvent(site.Event(CellEvent::Added));
        EventManager::TriggerEventWithParameter(Events::kTileAdded, site.cell, site.layer);
    }
}

}  // namespace brindlecot
