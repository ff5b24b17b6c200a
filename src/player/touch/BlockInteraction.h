#pragma once

#include <optional>

#include "core/Site.h"
#include "core/definitions/ItemAndAmount.h"
#include "engine/scene/Component.h"
#include "player/touch/WorldTouch.h"

namespace brindlecot {

class BlockMining;
class IInteractable;
class Player;
struct BlockBase;
struct Tile;

/// Turns a finger on the world into work on one block layer. On a free cell it places, plants or pours at
/// once; on a block it is a tap when it lifts early, and breaks the block when it stays.
class BlockInteraction final : public Component {
public:
    static constexpr int kNothingUsed = ItemBase::kEmptyID;

    explicit BlockInteraction(Player& player) : playerRef(player) {}

    /// One frame of the finger. Gives the held item's id when the caller is to take one unit of it.
    [[nodiscard]] int InteractWithBlocks(int interactionLayer, const ItemBase& currentItem, float metaData);

    /// Stops showing work under way, and ignores the finger until it is put down again.
    void Interrupt();

    /// The touch has done its one thing, and is no longer a tap.
    void SpendTouch();

    /// A finger is held on the world and not on a block, which is how the player eats.
    bool IsHeldOnNothing() const { return touch.IsHeld() && !processBreaking && !IsPointerOverUIObject(); }

    const WorldTouch& GetTouch() const { return touch; }
    BlockMining& GetMining() const { return *mining; }

    bool IsPointerOverUIObject() const;
    /// Keys do not count, so that a player with a mouse can work while walking.
    static bool IsAnyTouchOnUI();

private:
    static constexpr float maxMiningDistance = 5;
    static constexpr std::string_view kResetWasHeld = "ResetWasHeld";
    static constexpr std::string_view kResetLiquidPickup = "ResetLiquidPickup";
    static constexpr std::string_view kResetLiquidPlaced = "ResetLiquidPlaced";

    void OnCreate() override;
    void OnFrame() override;
    void StopWork();
    void Freeze();
    void IgnoreTapsForAWhile();
    bool CanTap() const { return !touch.IsHeld() && !usedAt && !HasTimer(kResetWasHeld); }
    bool IsInReach(Vec2 point) const;
    void Face(Vec2 point) const;

    // These answer whether one unit of the held item was used.
    bool TouchBlock(Site site, const Tile& tile, const ItemAndAmount& held);
    bool TouchFreeCell(Site site, const ItemAndAmount& held);
    bool MultilayerInteract(Cell cell, const ItemAndAmount& held);
    bool PlaceItem(Site site, const BlockBase& block);
    bool Plant(Site site, const ItemAndAmount& held);

    void Mine(Site site, const Tile& tile, const ItemBase& item);
    bool CanPlaceAt(Site site, const BlockBase& block) const;
    bool HasLeftUsedCell() const;
    void FillBucket(Site site, const ItemAndAmount& held);
    void PourBucket(Site site, const ItemAndAmount& held);

    Player& playerRef;
    BlockMining* mining = nullptr;
    WorldTouch touch;
    /// The pixel at which this touch was last spent. From then on it is no tap, and places again only when
    /// it is dragged away, not when the world moves under it.
    std::optional<Vec2> usedAt;
    bool processBreaking = false;
    bool blockJustBroken = false;
    /// Where this touch has just tilled the soil.
    std::optional<Site> tilledSite;
};

}  // namespace brindlecot
