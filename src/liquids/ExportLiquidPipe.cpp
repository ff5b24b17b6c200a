#include "liquids/ExportLiquidPipe.h"

namespace brindlecot {

namespace {

// The sprites point to the right.
constexpr float kAngleOfUp = 90;

}  // namespace

void ExportLiquidPipe::Init() {
    facing.Bind(OwnFacing());
    SetFacingDirection(facing.Get());
    BaseLiquidTransfer::Init();
    SetupPulls();
    WatchNeighbours([this] { SetupPulls(); });
}

bool ExportLiquidPipe::Interact(const ItemBase& item, float /*metaData*/) {
    if (facing.TurnWith(item)) {
        SetFacingDirection(facing.Get());
        AttmeptToPull();
    }
    return false;
}

float ExportLiquidPipe::AddLiquid(float availableLiquid, LiquidType liquidType) {
    const float accepted = BaseLiquidTransfer::AddLiquid(availableLiquid, liquidType);
    // A puller gives up on a source that it found empty, so a pipe pulling from this one must hear that it
    // has liquid again, or a chain of extracting pipes would stall for good.
    if (accepted > 0) LiquidAddedToSelf();
    return accepted;
}

void ExportLiquidPipe::SetupPulls() {
    for (FacingDirect side : kAllSides) {
        if (ILiquidOutput* source = outputs.At(*this, side)) source->AddOutput(*this, side);
    }
    AttmeptToPull();
}

void ExportLiquidPipe::AttmeptToPull() {
    for (FacingDirect side : kAllSides) StartPulling(side);
}

float ExportLiquidPipe::Offer(float amount) {
    ILiquid* input = inputs.At(*this, facing.Get());
    if (!input || input->IsFull() || !Matches(*input)) return amount;
    return amount - input->AddLiquid(amount, GetLiquidType());
}

// Turning on from RIGHT would lead off the layer.
void ExportLiquidPipe::SetFacingDirection(FacingDirect side) {
    facing.Set(side > FacingDirect::RIGHT ? FacingDirect::DOWN : side);
    GetObject().SetRotation(kAngleOfUp + facing.GetAngleFromUp());
}

ILiquidOutput* ExportLiquidPipe::FindSource(FacingDirect side) {
    ILiquidOutput* source = side == facing.Get() ? nullptr : outputs.At(*this, side);
    if (!source || source->IsLiquidsEmpty()) return nullptr;
    return IsLiquidsEmpty() || source->GetLiquidType() == GetLiquidType() ? source : nullptr;
}

void ExportLiquidPipe::StartPulling(FacingDirect side) {
    if (pulls.IsPulling(side) || !FindSource(side)) return;
    pulls.Start(*this, side, GetPullTimerName(side), GetTickRate(), [this, side] { PullOnTick(side); });
}

void ExportLiquidPipe::PullOnTick(FacingDirect side) {
    ILiquidOutput* source = FindSource(side);
    if (!source) return pulls.Stop(*this, side, GetPullTimerName(side));
    if (GetIntake() <= 0) return;

    // The type first: a source that runs dry forgets it.
    const LiquidType type = source->GetLiquidType();
    AddLiquid(source->TakeLiquid(GetIntake()), type);
}

}  // namespace brindlecot
