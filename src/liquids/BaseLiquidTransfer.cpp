/*
 * Holds one type of liquid and passes it on in timed pushes. AddLiquid fills the saved record and
 * starts the push timer; a tick renews the intake allowance and hands liquid on through the
 * virtual Offer. A tick that finds the block empty stops the timer, clears the type and calls the
 * pull hook. Init must bind the record before anything reads the contents.
 */
#include "liquids/BaseLiquidTransfer.h"

namespace brindlecot {

namespace {

constexpr float kMinTickTime = 1;
constexpr std::string_view kPushTimer = "UpdateOnTick";

/// The sprites of a liquid block come in three looks.
int LookOf(LiquidType type) {
    switch (type) {
        case LiquidType::WATER: return 1;
        case LiquidType::LAVA: return 2;
        default: return 0;
    }
}

}  // namespace

void BaseLiquidTransfer::Init() {
    tickRate = DrawTickPeriod(kMinTickTime);
    record = &OwnRecord(&SavableBlocks::baseLiquidDictionary);
    // A loaded pipe that holds liquid starts its own push timer: beside machines alone, nothing else would
    // ever start it.
    if (CurrentLiquid() > 0 && !IsLiquidsEmpty()) {
        StartTicking();
    } else {
        *record = {.liquidTypeStored = LiquidType::NONE};
    }
    UpdateSelf();
    RefreshNeighbours(GetTileType());
}

float BaseLiquidTransfer::AddLiquid(float availableLiquid, LiquidType liquidType) {
    if (!IsLiquidsEmpty() && liquidType != GetLiquidType()) return 0;
    // Started even if nothing is accepted below, as the intake is renewed by a tick; if the block
    // holds nothing, that tick stops the timer again.
    StartTicking();
    const LiquidTransferBase& definition = GetDefinition();
    const float accepted = intake.Accept(availableLiquid, record->totalLiquid, definition.maxLiquidStorage,
                                         definition.transferRate);
    if (accepted <= 0) return 0;

    if (std::exchange(record->liquidTypeStored, liquidType) != liquidType) UpdateSprite();
    return accepted;
}

void BaseLiquidTransfer::UpdateSelf() {
    if (IsTileable()) {
        tileKey = ConnectionKey::Find(GetSite(), GetTileType(), [this](const BlockComponent& neighbour) {
            const auto* liquid = dynamic_cast<const ILiquid*>(&neighbour);
            return !liquid || IsLiquidsEmpty() || Matches(*liquid);
        });
    }
    UpdateSprite();
}

float BaseLiquidTransfer::GetIntake() const {
    const LiquidTransferBase& definition = GetDefinition();
    return intake.GetRoom(CurrentLiquid(), definition.maxLiquidStorage, definition.transferRate);
}

float BaseLiquidTransfer::UseLiquid(float amount) {
    const float used = std::min(amount, CurrentLiquid());
    record->totalLiquid -= used;
    // Emptying clears the type at once, so a caller that needs it must read it before drawing the
    // last liquid.
    if (CurrentLiquid() <= 0) BecomeEmpty();
    return used;
}

float BaseLiquidTransfer::Offer(float amount) {
    return distributor.Distribute(
        *this, amount, Ties::TakeTurns,
        [this](const ILiquid& receiver) -> std::optional<float> {
            const auto* pipe = dynamic_cast<const BaseLiquidTransfer*>(&receiver);
            if (!Matches(receiver) || (pipe && pipe->PointsAt(GetSite()))) return std::nullopt;
            return receiver.CurrentLiquid();
        },
        [this](ILiquid& receiver, float offered) { return receiver.AddLiquid(offered, GetLiquidType()); });
}

void BaseLiquidTransfer::StartTicking() {
    if (!std::exchange(ticking, true))
        StartRepeatingTimer(kPushTimer, tickRate, tickRate, [this] { UpdateOnTick(); });
}

void BaseLiquidTransfer::UpdateOnTick() {
    intake.StartTick();
    if (CurrentLiquid() <= 0) {
        CancelTimer(kPushTimer);
        // Without this reset, the next AddLiquid would take the timer for running, and the block
        // would never push again.
        ticking = false;
        return BecomeEmpty();
    }

    const float currentBuffer = std::min(CurrentLiquid(), GetDefinition().transferRate * kMinTickTime);
    // Taken out before the offer, with the rest added back: with 5 held, a transferRate of 2 and
    // 0.5 refused, 5 becomes 3, then 3.5. Even at 0 the type stays until the next tick, as Offer
    // still passes it to the receivers.
    record->totalLiquid -= currentBuffer;
    const float rest = Offer(currentBuffer);
    record->totalLiquid += rest;
}

void BaseLiquidTransfer::BecomeEmpty() {
    // Cleared before the hook runs, as ExportLiquidPipe accepts a source of another type only
    // while it has none itself.
    record->liquidTypeStored = LiquidType::NONE;
    UpdateSprite();
    AttmeptToPull();
}

void BaseLiquidTransfer::UpdateSprite() const {
    const auto& sprites = GetDefinition().altSprites;
    const int look = LookOf(GetLiquidType());
    // Each look has its own run of kSpritesPerLook sprites here, so those of lava start at twice
    // that number.
    if (IsTileable()) return tileKey.Show(*this, sprites, look * ConnectionKey::kSpritesPerLook);
    Reshape(*sprites[static_cast<std::size_t>(look)]);
}

}  // namespace brindlecot
