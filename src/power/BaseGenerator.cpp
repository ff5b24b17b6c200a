/*
 * Runs a generator's tick: energy is made first and then pushed out, so a store that was empty can
 * be refilled before Push would stop the timer.
 */
#include "power/BaseGenerator.h"

#include "engine/graphics/SpriteRenderer.h"

namespace brindlecot {

void BaseGenerator::Init() {
    EnergyHolder::Init();

    constexpr TileType kAnyConnection[] = {TileType::CABLE, TileType::LIQUID, TileType::GAS, TileType::ITEM};
    RefreshNeighbours(kAnyConnection);
}

bool BaseGenerator::AddOneStep() {
    // With 95 stored of 100, a step of 5 is refused because it reaches the capacity, while a step
    // of 4 is kept.
    const float after = *powerStored + GetDefinition().energyGeneratedPerTick;
    if (after >= GetDefinition().maxPowerStorage) return false;
    *powerStored = after;
    return true;
}

void BaseGenerator::ShowRunning(bool running) const {
    GetRenderer().SetSprite(running ? GetDefinition().altSprites.front() : GetDefinition().itemSprite);
}

void BaseGenerator::UpdateOnTick() {
    Generate();
    Push(GetTickPeriod() * GetDefinition().transferRate, Ties::FirstFoundWins);
}

}  // namespace brindlecot
