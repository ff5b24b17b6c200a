#include "power/ElectricalBase.h"

#include "engine/graphics/SpriteRenderer.h"

namespace brindlecot {

void ElectricalBase::Init() {
    EnergyHolder::Init();
    UpdateSelf();
    RefreshNeighbours(GetTileType());
}

float ElectricalBase::AddEnergy(float availableEnergy) {
    StartTicking();
    const ElectricBase& definition = GetDefinition();
    const float accepted = std::min(
        {availableEnergy, definition.maxPowerStorage - *powerStored, definition.inputRate - energyTaken});
    if (accepted <= 0) return 0;

    const bool wasEmpty = !HasPower();
    energyTaken += accepted;
    *powerStored += accepted;
    if (wasEmpty) UpdateSprite();
    return accepted;
}

void ElectricalBase::UpdateSelf() {
    if (!IsTileable()) return;
    tileKey = ConnectionKey::Find(GetSite(), GetTileType());
    UpdateSprite();
}

void ElectricalBase::UpdateOnTick() {
    energyTaken = 0;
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
