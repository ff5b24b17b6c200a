/*
 * Takes energy in through AddEnergy and pushes it on at each tick, with the sprite showing whether
 * there is power.
 */
#include "power/ElectricalBase.h"

#include "engine/graphics/SpriteRenderer.h"

namespace brindlecot {

void ElectricalBase::Init() {
    EnergyHolder::Init();
    UpdateSelf();
    RefreshNeighbours(GetTileType());
}

float ElectricalBase::AddEnergy(float availableEnergy) {
    // A block that ran dry has stopped its timer, so an offer must wake it; the tick also calls
    // StartTick on the intake.
    StartTicking();
    const ElectricBase& definition = GetDefinition();
    const bool wasEmpty = !HasPower();
    const float accepted =
        intake.Accept(availableEnergy, *powerStored, definition.maxPowerStorage, definition.inputRate);
    if (accepted > 0 && wasEmpty) UpdateSprite();
    return accepted;
}

void ElectricalBase::UpdateSelf() {
    if (!IsTileable()) return;
    tileKey = ConnectionKey::Find(GetSite(), GetTileType());
    UpdateSprite();
}

void ElectricalBase::UpdateOnTick() {
    intake.StartTick();
    // Push answers false when it finds the store empty, so the sprite changes to the unpowered
    // look then, not on the tick that drained it.
    if (!Push(GetDefinition().outputRate * GetMinTickTime(), Ties::TakeTurns)) UpdateSprite();
}

void ElectricalBase::UpdateSprite() const {
    const ElectricBase& definition = GetDefinition();
    if (definition.tileable) {
        tileKey.Show(*this, definition.altSprites, HasPower() ? ConnectionKey::kSpritesPerLook : 0);
    } else {
        GetRenderer().SetSprite(HasPower() ? definition.itemSprite : definition.altSprites.front());
    }
}

}  // namespace brindlecot
