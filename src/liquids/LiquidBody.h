#pragma once

#include <array>
#include <functional>
#include <unordered_map>

#include "core/Site.h"
#include "core/definitions/BlockBase.h"
#include "liquids/LiquidLook.h"
#include "liquids/LiquidQueues.h"

namespace brindlecot {

/// All the water, or all the lava, of one layer, and the rules by which it flows. It looks only at the cells
/// that are queued. Every tile it holds stands in the grid too; those it makes itself are never saved.
class LiquidBody {
public:
    /// `onMeeting` is told of the lava that touches water, whichever of the two has moved.
    LiquidBody(LiquidType type, int layer, std::function<void(Site lava)> onMeeting);

    /// Null for a cell without this liquid.
    const LiquidData* Find(Cell cell) const;
    bool IsSource(Cell cell) const;
    std::size_t GetTileCount() const { return tiles.size(); }
    bool HasQueues() const { return queues.HasQueues(); }

    /// Takes in a block that stands in the grid already. Nothing for a cell that it holds.
    void AddSource(Cell cell);

    /// Has the tile at the cell, if there is one, looked at again.
    void Wake(Cell cell);

    /// The grid has given the cell up: forgets its tile. The items that its queue holds for other cells stay,
    /// as those tiles would otherwise never learn that they have lost their feed.
    void Forget(Cell cell);

    /// Takes the tile out of the flow and the grid, which wakes its neighbours.
    void RemoveTile(Cell cell);

    /// Moves every front of the flow on by about a cell, and marks the tiles that nothing feeds any more.
    void RunQueues();
    void RemoveMarkedTiles();

private:
    struct LiquidTile {
        LiquidData data;
        bool source = false;
    };

    /// The item being processed.
    struct Turn {
        Cell key;
        LiquidZone item;
        LiquidData data;  ///< After the feed.
    };

    void Process(Cell key, const LiquidZone& item);
    std::optional<LiquidData> FindFeed(const LiquidZone& item) const;
    void FlowDown(const Turn& turn);
    void Spread(const Turn& turn);
    void LevelWith(Cell neighbour, const Turn& turn);
    void Meet(Cell own, Cell other) const;

    void Spawn(Cell key, const LiquidZone& zone);
    void Raise(Cell key, const LiquidZone& zone);
    void UpdateSprite(Cell cell);
    void SpringBetweenSources(Cell cell);
    void Dress(Cell cell) const;

    Site At(Cell cell) const { return {cell, layer}; }
    bool IsOccupied(Cell cell) const;
    /// On something other than this liquid. Only such a tile feeds those beside it.
    bool IsResting(Cell cell) const;
    bool HoldsOtherLiquid(Cell cell) const;

    LiquidType type;
    int layer;
    std::function<void(Site)> onMeeting;
    const BlockBase* block;
    std::array<const Sprite*, LiquidLook::kSpriteCount> sprites{};

    std::unordered_map<Cell, LiquidTile> tiles;
    LiquidQueues queues;
    std::vector<Cell> blocksToRemove;
};

}  // namespace brindlecot
