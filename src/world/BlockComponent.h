#pragma once

#include <cstdint>

#include "core/Site.h"
#include "core/definitions/BlockBase.h"
#include "engine/scene/Component.h"
#include "save/records/SavableBlocks.h"

namespace brindlecot {

class SpriteRenderer;

/// The behaviour of a placed block; a tile has at most one. The block set-up adds it from the app's table
/// and then calls Init or InitFromFile; a tree gives its leaves theirs through WorldManager::AddBehaviour.
///
/// A block keeps references to its save records and writes each change into them at once. When the block
/// is removed, every record at its site is erased for it.
class BlockComponent : public Component {
public:
    /// Sets up a block that has just been placed. Its site holds no records yet.
    virtual void Init() {}

    /// Sets up a block rebuilt from the save. Any of its records may be missing.
    virtual void InitFromFile() { Init(); }

    Site GetSite() const { return site; }
    Vec2 GetPosition() const { return site.cell.Centre(); }
    const BlockBase& GetBlock() const { return *block; }
    SpriteRenderer& GetRenderer() const { return *renderer; }

    /// Shows another sprite, and gives a polygon collider its outline.
    void Reshape(const Sprite& sprite) const;

    /// Changes whenever a behaviour arrives next to this block, so that what was found there can be kept.
    std::uint32_t GetNeighbourhoodVersion() const { return neighbourhoodVersion; }

protected:
    /// The removal step: spill the contents, leave the neighbours. The records are still there. It does not
    /// run when the whole world goes.
    virtual void onDeactivate() {}

    /// The block's record in one of the save tables, made from `args` when there is none:
    /// `record = &OwnRecord(&SavableBlocks::containerDictionary, slotCount);`
    template <class Record, class... Args>
    Record& OwnRecord(LayerTables<Record> SavableBlocks::* table, Args&&... args) const {
        return (GetRecords().*table)[site.layer].FindOrAdd(site.cell, std::forward<Args>(args)...);
    }

    template <class Record>
    Record* FindRecord(LayerTables<Record> SavableBlocks::* table) const {
        return (GetRecords().*table)[site.layer].Find(site.cell);
    }

    /// A period for a repeating tick, from `shortest` to half a second longer, drawn at each call so that
    /// the blocks of a factory do not all tick in one frame.
    static float DrawTickPeriod(float shortest);

    /// Lets a stack fall out of the block; an empty entry drops nothing.
    void Drop(const ItemAndAmount& stack) const;

    /// The side on which the player stands: the longer axis wins, a tie is horizontal, and no offset is LEFT.
    FacingDirect GetSideOfPlayer() const;

    /// The block's saved facing, made when there is none: the side of the player for a block just placed,
    /// LEFT for one loaded without it, since where the player happens to stand then means nothing.
    FacingDirect& OwnFacing() const;

    /// Runs the listener whenever a new block is announced on any of the six sides.
    void WatchNeighbours(const std::function<void()>& listener);

    /// Redraws the tileable neighbours on this layer that share one of these kinds of connection.
    void RefreshNeighbours(std::span<const TileType> tileTypes) const;

private:
    friend class WorldManager;

    static SavableBlocks& GetRecords();
    void OnDisable() final;

    Site site;
    const BlockBase* block = nullptr;
    SpriteRenderer* renderer = nullptr;
    std::uint32_t neighbourhoodVersion = 1;
    bool loaded = false;  ///< Rebuilt from the save rather than placed.
};

}  // namespace brindlecot
