#pragma once

#include "liquids/BaseLiquidTransfer.h"
#include "liquids/LiquidOutlet.h"
#include "world/Facing.h"
#include "world/PullTimers.h"

namespace brindlecot {

/// A liquid pipe that pushes only into the block it faces, and pulls from those on its other sides, each on a
/// timer of its own. Others may pull from it in turn.
class ExportLiquidPipe : public BaseLiquidTransfer,
                         public IInteractable,
                         public LiquidOutlet,
                         public ILiquidPuller {
public:
    void Init() override;

    /// The wrench turns it through the four sides of its layer.
    bool Interact(const ItemBase& item, float metaData) override;

    float AddLiquid(float availableLiquid, LiquidType liquidType) override;
    LiquidType GetLiquidType() const override { return BaseLiquidTransfer::GetLiquidType(); }
    bool IsLiquidsEmpty() const override { return BaseLiquidTransfer::IsLiquidsEmpty(); }

    float TakeLiquid(float amount) override { return UseLiquid(amount); }

    void LiquidAdded(FacingDirect key) override { StartPulling(key); }

protected:
    FacingDirect GetFacing() const { return facing.Get(); }

    /// Registers with the blocks that it can pull from.
    virtual void SetupPulls();
    void AttmeptToPull() override;

    void FetchAhead() const override {
        BaseLiquidTransfer::FetchAhead();
        inputs.FetchAhead();
        outputs.FetchAhead();
    }

private:
    float Offer(float amount) override;
    bool PointsAt(Site site) const override { return facing.GetTarget(GetSite()) == site; }

    void SetFacingDirection(FacingDirect side);
    ILiquidOutput* FindSource(FacingDirect side);
    void StartPulling(FacingDirect side);
    void PullOnTick(FacingDirect side);

    Facing facing;
    NeighbourCache<ILiquid> inputs;
    NeighbourCache<ILiquidOutput> outputs;
    PullTimers pulls;
};

}  // namespace brindlecot
