/*
 * Draws liquid into the pipe on a repeating timer, up to kBucketVolume a tick. AttmeptToPull
 * starts the timer, and PumpingOnTick cancels it once GetLiquidToPump gives NONE, so pumping
 * resumes only when AttmeptToPull is called again.
 */
#include "liquids/Pump.h"

#include "world/Fluids.h"

namespace brindlecot {

namespace {

constexpr std::string_view kPumpTimer = "PumpingOnTick";
constexpr int kNeighboursOfEndlessWater = 2;

bool IsEndlessWater(Site site) {
    const auto isWater = [](Site at) { return Fluids::IsLiquidBlock(at) == LiquidType::WATER; };
    const auto wetSides =
        std::ranges::count_if(kFlatSides, [&](FacingDirect side) { return isWater(site.Toward(side)); });
    // The site itself must be water too: lava between two water blocks does not count as endless.
    return isWater(site) && wetSides >= kNeighboursOfEndlessWater;
}

}  // namespace

void Pump::AttmeptToPull() {
    if (GetLiquidToPump() == LiquidType::NONE || HasTimer(kPumpTimer)) return;
    StartRepeatingTimer(kPumpTimer, GetTickRate(), GetTickRate(), [this] { PumpingOnTick(); });
}

void Pump::PumpingOnTick() {
    const LiquidType type = GetLiquidToPump();
    if (type == LiquidType::NONE) return CancelTimer(kPumpTimer);

    const Site source = GetIntakeSite();
    if (AddLiquid(kBucketVolume, type) > 0 && !IsEndlessWater(source)) GetWorld().RemoveFluidTile(source);
}

Site Pump::GetIntakeSite() const {
    return GetSite().Toward(InverseFacingDirection(GetFacing()));
}

LiquidType Pump::GetLiquidToPump() const {
    return IsFull() ? LiquidType::NONE : Fluids::IsSourceBlock(GetIntakeSite());
}

}  // namespace brindlecot
