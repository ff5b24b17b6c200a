#pragma once

#include "core/definitions/LiquidTransferBase.h"
#include "core/interfaces/LiquidExchange.h"
#include "engine/scene/Prefetch.h"
#include "world/ConnectionKey.h"
#include "world/Distributor.h"
#include "world/RatedIntake.h"

namespace brindlecot {

/// A liquid pipe, and what every liquid block has in common with one. It holds one type of liquid, takes it
/// in at a limited rate, and pushes it on by a timer that runs while it holds any. A removed block's liquid
/// is lost.
class BaseLiquidTransfer : public BlockComponent, public ILiquid, public ITile {
public:
    void Init() override;

    bool IsFull() const override { return CurrentLiquid() >= GetDefinition().maxLiquidStorage; }
    float AddLiquid(float availableLiquid, LiquidType liquidType) override;
    float CurrentLiquid() const override { return record->totalLiquid; }
    int GetPriority() const override { return GetDefinition().priority; }
    LiquidType GetLiquidType() const override { return record->liquidTypeStored; }
    bool IsLiquidsEmpty() const override { return GetLiquidType() == LiquidType::NONE; }

    std::span<const TileType> GetTileType() const override { return GetDefinition().tileTypes; }
    bool IsTileable() const override { return GetDefinition().tileable; }
    void UpdateSelf() override;

protected:
    const LiquidTransferBase& GetDefinition() const {
        return static_cast<const LiquidTransferBase&>(GetBlock());
    }
    float GetTickRate() const { return tickRate; }

    /// What the block would take now, by its room and by what it has taken since its last push.
    float GetIntake() const;

    /// Whether the other holds this block's liquid, or none.
    bool Matches(const ILiquid& other) const {
        return other.IsLiquidsEmpty() || other.GetLiquidType() == GetLiquidType();
    }

    /// Takes out at most what is held, and returns that.
    float UseLiquid(float amount);

    /// Offers that much to the neighbours, and returns what nobody took.
    virtual float Offer(float amount);

    /// The block has been found empty.
    virtual void AttmeptToPull() {}

    /// A block that points at another takes nothing back from it.
    virtual bool PointsAt(Site /*site*/) const { return false; }

    void FetchAhead() const override {
        Prefetch(record);
        distributor.FetchAhead();
    }

private:
    void StartTicking();
    void UpdateOnTick();
    void BecomeEmpty();
    void UpdateSprite() const;

    SavableBaseLiquid* record = nullptr;
    Distributor<ILiquid> distributor;
    ConnectionKey tileKey;
    float tickRate = 0;
    RatedIntake intake;
    /// Mirrors HasTimer("UpdateOnTick"), so that an offer of liquid need not walk the block's timers.
    bool ticking = false;
};

}  // namespace brindlecot
