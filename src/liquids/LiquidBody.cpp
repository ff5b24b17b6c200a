#include "liquids/LiquidBody.h"

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/ItemIds.h"
#include "engine/graphics/Atlas.h"
#include "engine/graphics/SpriteRenderer.h"
#include "world/Fluids.h"
#include "world/TileObject.h"
#include "world/WorldManager.h"

namespace brindlecot {

namespace {

// In front of the player, who wades in the liquids of the main layer.
constexpr int kMainLayerOrder = 15;

}  // namespace

LiquidBody::LiquidBody(LiquidType type, int layer, std::function<void(Site)> onMeeting)
    : type(type),
      layer(layer),
      onMeeting(std::move(onMeeting)),
      block(GetData()
                .Item(type == LiquidType::LAVA ? ItemIds::kLavaBlock : ItemIds::kWaterBlock)
                .As<BlockBase>()) {
    for (std::size_t i = 0; i < sprites.size(); ++i)
        sprites[i] = Atlas::Get(fmt::format("{}_block_{}", type == LiquidType::LAVA ? "lava" : "water", i));
}

const LiquidData* LiquidBody::Find(Cell cell) const {
    const auto found = tiles.find(cell);
    return found == tiles.end() ? nullptr : &found->second.data;
}

bool LiquidBody::IsSource(Cell cell) const {
    const auto found = tiles.find(cell);
    return found != tiles.end() && found->second.source;
}

void LiquidBody::AddSource(Cell cell) {
    const LiquidData data{kSourceBlockValue, cell};
    if (!tiles.try_emplace(cell, data, true).second) return;
    queues.Append(cell, {cell, data});
    Dress(cell);
    UpdateSprite(cell);
}

void LiquidBody::Wake(Cell cell) {
    if (const LiquidData* data = Find(cell)) queues.AppendOnce(cell, {cell, *data});
}

void LiquidBody::Forget(Cell cell) {
    if (tiles.erase(cell) != 0) queues.DropItems(cell);
}

void LiquidBody::RemoveTile(Cell cell) {
    if (Find(cell)) GetWorld().RemoveTile(At(cell));
}

void LiquidBody::RunQueues() {
    queues.RunPass([this](Cell key, const LiquidZone& item) { Process(key, item); });
}

// Removing a tile marks no other, as only a step of the flow does, so the list is walked and cleared in place
// and keeps its room for the next step.
void LiquidBody::RemoveMarkedTiles() {
    for (Cell cell : blocksToRemove) RemoveTile(cell);
    blocksToRemove.clear();
}

void LiquidBody::Process(Cell key, const LiquidZone& item) {
    LiquidTile& tile = tiles.at(item.pos);
    const int levelBefore = tile.data.liquidStrength;
    if (!tile.source) {
        const std::optional<LiquidData> feed = FindFeed(item);
        tile.data = feed.value_or(item.liquidData);
        if (!feed) return blocksToRemove.push_back(item.pos);
    }

    if (item.pos.y > GetWorld().links.lighting->GetBottomRow()) FlowDown({key, item, tile.data});
    UpdateSprite(item.pos);

    // A neighbour that this tile has sunk below must find another feed, or it would outlast every source.
    for (Cell side : {item.pos.Left(), item.pos.Right()}) {
        const LiquidData* beside = Find(side);
        if (beside && beside->liquidStrength <= levelBefore &&
            beside->liquidStrength > tile.data.liquidStrength)
            Wake(side);
    }
}

// The liquid above feeds a tile; one beside it that is no weaker and rests on something else overrides that.
std::optional<LiquidData> LiquidBody::FindFeed(const LiquidZone& item) const {
    const auto findLive = [this](Cell cell) {
        const LiquidData* data = Find(cell);
        return data && Find(data->sourcePos) ? data : nullptr;
    };

    LiquidData feed{-1, {}};
    if (const LiquidData* above = findLive(item.pos.Above())) feed = above->Fallen();
    for (Cell side : {item.pos.Left(), item.pos.Right()}) {
        const LiquidData* beside = findLive(side);
        if (!beside || beside->liquidStrength < item.liquidData.liquidStrength) continue;
        if (IsResting(side)) feed = beside->Weakened();
    }
    return feed.liquidStrength < 0 ? std::nullopt : std::optional(feed);
}

void LiquidBody::FlowDown(const Turn& turn) {
    const Cell cell = turn.item.pos;
    const Cell below = cell.Below();
    if (!IsOccupied(below)) {
        Spawn(turn.key, {below, turn.data.Fallen()});
        LevelWith(cell.Left(), turn);
        LevelWith(cell.Right(), turn);
    } else if (const LiquidData* own = Find(below)) {
        if (below == turn.key) return;
        if (own->liquidStrength < kSourceBlockValue) return Raise(turn.key, {below, turn.data.Fallen()});
        UpdateSprite(below);
    } else if (HoldsOtherLiquid(below)) {
        Meet(cell, below);
    } else if (turn.data.liquidStrength > 0) {
        Spread(turn);
    }
}

void LiquidBody::Spread(const Turn& turn) {
    for (Cell side : {turn.item.pos.Left(), turn.item.pos.Right()}) {
        if (!IsOccupied(side)) {
            Spawn(turn.key, {side, turn.data.Weakened()});
        } else if (HoldsOtherLiquid(side)) {
            Meet(turn.item.pos, side);
            if (type == LiquidType::LAVA) return;
        } else {
            LevelWith(side, turn);
        }
    }
}

// Never adds or removes a tile: it raises the weaker of the two and queues it again.
void LiquidBody::LevelWith(Cell neighbour, const Turn& turn) {
    const LiquidData* other = Find(neighbour);
    if (!other || neighbour == turn.key) return;

    const int lead = turn.data.liquidStrength - other->liquidStrength;
    if (lead > 1) return Raise(turn.key, {neighbour, turn.data.Weakened()});

    // Raised by a falling neighbour, the tile would find no feed, dry up and be filled again without end.
    if (lead >= -1 || !IsResting(neighbour)) return UpdateSprite(neighbour);

    // Where two flows meet level, this would queue the very item that is being processed, for ever.
    const LiquidZone raised{turn.item.pos, other->Weakened()};
    if (raised != turn.item) return Raise(turn.key, raised);
    tiles.at(raised.pos).data = raised.liquidData;
}

void LiquidBody::Meet(Cell own, Cell other) const {
    onMeeting(At(type == LiquidType::LAVA ? own : other));
}

void LiquidBody::Spawn(Cell key, const LiquidZone& zone) {
    GetWorld().SpawnTileNonSaving(At(zone.pos), *block, true);
    Raise(key, zone);
    Dress(zone.pos);
    UpdateSprite(zone.pos);
}

void LiquidBody::Raise(Cell key, const LiquidZone& zone) {
    tiles[zone.pos].data = zone.liquidData;
    queues.Append(key, zone);
}

void LiquidBody::UpdateSprite(Cell cell) {
    const auto levelAt = [this](Cell at) {
        const LiquidData* data = Find(at);
        return data ? std::optional(data->liquidStrength) : std::nullopt;
    };

    const Tile& tile = *GetWorld().GetTile(At(cell));
    LiquidLook look{kSourceBlockValue};
    if (!Find(cell.Above())) {
        look = LiquidLook::Choose(*levelAt(cell), levelAt(cell.Left()), levelAt(cell.Right()));
        const float scale = look.mirrored ? -1 : 1;
        if (tile.object->GetScale().x != scale) tile.object->SetScale({scale, 1});
    }
    TileObject::Reshape(*tile.object, *tile.renderer, *block,
                        *sprites[static_cast<std::size_t>(look.sprite)]);
    if (look == LiquidLook{kSourceBlockValue, true} && type == LiquidType::WATER) SpringBetweenSources(cell);
}

// Such a source is not saved: it forms again when the flow grows back.
void LiquidBody::SpringBetweenSources(Cell cell) {
    if (!IsSource(cell.Left()) || !IsSource(cell.Right())) return;
    tiles.at(cell) = {{kSourceBlockValue, cell}, true};
    EventManager::TriggerEvent(At(cell).Event(CellEvent::Added));
    EventManager::TriggerEventWithParameter(Events::kTileAdded, cell, layer);
}

void LiquidBody::Dress(Cell cell) const {
    WorldManager& world = GetWorld();
    if (layer == kMainLayer)
        world.GetTile(At(cell))->renderer->SetSorting(SortingLayer::Character, kMainLayerOrder);
    if (type == LiquidType::LAVA)
        world.links.lighting->AddLightSource(At(cell), 1, block->transparency, true);
}

bool LiquidBody::IsOccupied(Cell cell) const {
    return GetWorld().CheckSpaceAvailable(At(cell));
}

bool LiquidBody::IsResting(Cell cell) const {
    return IsOccupied(cell.Below()) && !Find(cell.Below());
}

bool LiquidBody::HoldsOtherLiquid(Cell cell) const {
    const LiquidType found = Fluids::IsLiquidBlock(At(cell));
    return found != LiquidType::NONE && found != type;
}

}  // namespace brindlecot
