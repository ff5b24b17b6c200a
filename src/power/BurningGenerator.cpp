/*
 * Turns fuel from the input slots into energy. New items and the fire's callback lead to
 * CheckIfShouldProcess, which takes the next fuel when nothing burns; each tick then adds a step
 * of energy while the fire lasts. Sprite, smoke and cell event are kept in line with the fire by
 * AnnounceFire.
 */
#include "power/BurningGenerator.h"

#include "core/EffectNames.h"
#include "core/EventManager.h"
#include "engine/graphics/ParticleSystem.h"
#include "environment/VFXManager.h"
#include "inventory/window/BlockWindow.h"

namespace brindlecot {

namespace {

constexpr Vec2 kChimneyOffset{0, 0.5f};

}  // namespace

void BurningGenerator::Init() {
    // AnnounceFire uses the smoke without a null check, so it is attached before the fire is
    // bound.
    smoke = VFXManager::AttachParticleSystem(Effects::kMachineSmoke, *this, kChimneyOffset);
    BaseGenerator::Init();

    SavableSolidFuelGen& record = OwnRecord(&SavableBlocks::saveableSolidFuelGenDictionary);
    inputItems.Bind(record.inputItems, GetDefinition().inputsAmount, GetSite());
    fire.Bind(*this, record, [this] { CheckIfShouldProcess(); }, GetEveryBurn());
    if (isBurning()) AnnounceFire();
}

bool BurningGenerator::Interact(const ItemBase& /*item*/, float /*metaData*/) {
    OpenWindow();
    return false;
}

bool BurningGenerator::AddItem(const ItemBase& item, FacingDirect /*sourceDirction*/, float metaData) {
    if (!inputItems.Add(item, metaData)) return false;
    CheckIfShouldProcess();
    return true;
}

void BurningGenerator::ItemsUpdated() {
    CheckIfShouldProcess();
    SpaceAddedToSelf();
}

void BurningGenerator::CheckIfShouldProcess() {
    if (isBurning()) return;
    if (const std::optional<float> burnTime = TakeFuel()) {
        fire.Light(*burnTime);
        // The timer may have stopped when the store ran dry, so a new fire has to start it again.
        StartTicking();
    }
    // Reached without fuel too, which is how the smoke and sprite go out after the last burn.
    AnnounceFire();
}

void BurningGenerator::UseItemInSlot(int slot) {
    inputItems.TakeAt(slot);
    SpaceAddedToSelf();
}

void BurningGenerator::ShowFirebox(BlockWindow& window, const char* slotCaption) {
    window.GetBody().AddFire([this] { return fire.GetShareLeft(); }).AddSlots(inputItems, Tr(slotCaption));
    window.GetBody().AddEnergy([this] { return GetPowerStored(); }, GetDefinition().maxPowerStorage);
}

void BurningGenerator::Generate() {
    // The answer is dropped: a store too full for the step gains nothing on this tick.
    if (isBurning()) AddOneStep();
}

void BurningGenerator::AnnounceFire() const {
    ShowRunning(isBurning());
    if (isBurning()) {
        smoke->Play();
    } else {
        smoke->Stop();
    }
    EventManager::TriggerEvent(GetSite().Event(isBurning() ? CellEvent::Burning : CellEvent::StoppedBurning));
}

}  // namespace brindlecot
