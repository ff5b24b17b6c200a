#pragma once

#include <array>
#include <deque>
#include <vector>

#include "core/definitions/LargeBlockBase.h"
#include "engine/containers/OrderedMap.h"
#include "engine/scene/Singleton.h"
#include "world/BlockBehaviour.h"
#include "world/DropSpawner.h"
#include "world/Tile.h"
#include "world/WorldLinks.h"

namespace brindlecot {

struct SavedList;

/// The grid: which block stands at each site. It makes and removes tiles, keeps the saved block map
/// current, and tells the lighting and the event bus. Whether a block may go somewhere is for its
/// callers to decide.
class WorldManager final : public Component, public Singleton<WorldManager> {
public:
    using Layer = OrderedMap<Cell, Tile>;

    /// Seconds from a tile's making to its "Added" name and "TileAdded".
    static constexpr double kAnnounceDelay = 0.5;
    /// Seconds that a machine, store or pipe waits for its behaviour after its tile is made, so that at a
    /// load "LevelLoaded" has been heard before any of them starts to work.
    static constexpr double kSetUpDelay = 0.2;

    WorldManager(SavedList& save, BlockBehaviourTable behaviours);

    /// The live save record of this world.
    SavedList& GetSave() const { return save; }

    /// Null when the site is free or does not exist. Valid until that tile is removed.
    const Tile* GetTile(Site site) const {
        return site.Exists() ? GetLayer(site.layer).Find(site.cell) : nullptr;
    }
    const Layer& GetLayer(int layer) const { return tiles[static_cast<std::size_t>(LayerIndex(layer))]; }

    /// True when the site is OCCUPIED, whatever the name suggests.
    bool CheckSpaceAvailable(Site site) const { return GetTile(site) != nullptr; }

    /// The behaviour at the site, if it is of that class or interface.
    template <class T>
    T* FindBehaviour(Site site) const {
        const Tile* tile = GetTile(site);
        return tile ? dynamic_cast<T*>(tile->behaviour) : nullptr;
    }

    /// Makes a tile that is saved with the world and counts as placed; a block already there is removed
    /// first. Its "Added" name and "TileAdded" follow kAnnounceDelay later. A `liquid` never widens the lit
    /// area.
    const Tile& SpawnTile(Site site, const BlockBase& block, bool liquid = false);

    /// The same tile, but neither saved nor counted.
    const Tile& SpawnTileNonSaving(Site site, const BlockBase& block, bool liquid = false);

    /// SpawnTile, then the block set-up: what placing a block means.
    const Tile& PlaceBlock(Site site, const BlockBase& block);

    /// The block set-up: gives the tile its behaviour, at once or kSetUpDelay later, and fills a large
    /// block's other cells on the side to which its object then faces.
    void InitialiseComplexBlocks(Site site, bool fromFile);

    /// Gives the tile at the site a behaviour, without setting it up.
    template <class T, class... Args>
    T& AddBehaviour(Site site, Args&&... args) {
        T& behaviour = GetTile(site)->object->AddComponent<T>(std::forward<Args>(args)...);
        Adopt(site, behaviour);
        return behaviour;
    }

    /// Destroys the block that covers the site, which runs its removal step, and frees all its cells;
    /// each raises "TileRemoved" and its "Removed" name. A free site is left alone.
    void RemoveTile(Site site);

    /// RemoveTile, and the flow forgets the fluid that was there.
    void RemoveFluidTile(Site site);

    /// Turns the block into another in place, such as dirt into tilled dirt. It keeps its object, its
    /// behaviour and whatever hangs on it, and nothing is announced.
    void RenameTile(Site site, const BlockBase& block);

    /// The same, but the saved map keeps the old name: for a state that the block's own record restores.
    void RenameTileNonSaving(Site site, const BlockBase& block);

    /// Moves a block with its object and behaviour to a free site, or to another of its own cells. Its
    /// records are erased, so its behaviour makes them anew; "Added" is raised at once.
    void MoveBlock(Site from, Site to);

    /// Whether the other cells of a large block are free, toward the side the player faces.
    bool CheckSpawnLargeBlock(Site site, const LargeBlockBase& block) const;
    /// Along x, 1 or -1: the way a large block placed now extends, which is the way the player faces, and
    /// to the right with no player to face.
    int NewLargeBlockDirection() const;

    /// Queues a drop for the end of the frame. Nothing for the empty item, or once the world shuts down.
    void SpawnDropObject(const ItemBase& item, float metaData, int quantity, Vec2 position, int layer) {
        SpawnDropObject({&item, quantity, metaData}, position, layer);
    }
    /// The same for a stack that is on its way out of a store or a block.
    void SpawnDropObject(const ItemAndAmount& stack, Vec2 position, int layer);

    /// From "Quitting" on, removals raise no events and spill nothing.
    bool IsShuttingDown() const;
    /// While some block of the saved world still waits for its behaviour. Blocks placed since do not count,
    /// or a factory of block placers would keep the world loading for good.
    bool IsSettingUpSavedBlocks() const { return savedBlocksWaiting > 0; }

    WorldLinks links;

private:
    friend class BlockComponent;

    void OnCreate() override;
    Layer& EditLayer(int layer) { return tiles[static_cast<std::size_t>(LayerIndex(layer))]; }

    const Tile& Register(Site site, const Tile& tile, bool liquid);
    void Unregister(std::span<const Site> sites);
    void AnnounceLater(Site site);
    void AnnounceOldest();
    std::vector<Site> GetCoveredSites(const Tile& tile) const;

    void SetUp(Site site, BlockBehaviour behaviour, bool fromFile);
    void Adopt(Site site, BlockComponent& behaviour);
    void Disown(const BlockComponent& behaviour);
    void PopulateDicrionaryForLargeBlock(Site site);

    SavedList& save;
    BlockBehaviourTable behaviours;
    std::array<Layer, kBlockLayerCount> tiles;
    Handle<DropSpawner> drops;

    /// The sites waiting to be announced, one batch for each frame in which any were spawned.
    std::deque<std::vector<Site>> announcements;
    std::uint64_t lastBatchFrame = 0;
    bool shutdown = false;
    int savedBlocksWaiting = 0;
};

/// The world that is being played.
inline WorldManager& GetWorld() {
    return *WorldManager::instance;
}

}  // namespace brindlecot
