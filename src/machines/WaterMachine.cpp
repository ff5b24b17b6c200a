/*
 * Runs recipe cycles on a reservoir that fills from pipes through AddLiquid or from buckets in the
 * fuel slot. SetUp binds the reservoir to the save record, so it has to come before any use of the
 * water. A cycle pays in water through Pay, and OutputItems hands out its draw. At rest, the
 * sprite tells whether there is water left.
 */
#include "machines/WaterMachine.h"

#include "inventory/Pouring.h"
#include "machines/MachineWindow.h"
#include "world/RandomObjectSelector.h"

namespace brindlecot {
namespace {

constexpr std::size_t kHoldingWaterSprite = 0;
constexpr std::size_t kRunningSprite = 1;
constexpr double kBucketDelay = 0.5;

}  // namespace

void WaterMachine::SetUp() {
    InputAndOutputMachine::SetUp();
    const auto& definition = dynamic_cast<const WaterMachineBase&>(GetBlock());
    SavableLiquidMachine& record = OwnRecord(&SavableBlocks::waterMachineDictionary);
    water.Bind(record.liquidStored, record.liquidAtStartOfprocess, definition.maxWaterStorage);
    waterUsedPerOperation = definition.waterUsedPerOperation;
    AttachSmoke();
    ShowWater();
}

float WaterMachine::AddLiquid(float availableLiquid, LiquidType liquidType) {
    if (liquidType != LiquidType::WATER) return 0;
    return water.TakeIn(availableLiquid, [this] {
        CheckIfShouldProcess();
        ShowWater();
    });
}

void WaterMachine::BuildWindow(BlockWindow& window) {
    MachineWindow::Build(window, *this);
}

void WaterMachine::ItemsUpdated() {
    InputAndOutputMachine::ItemsUpdated();
    // A bucket in the slot is poured after this delay even if no cycle is short of water.
    StartTimer("TryUseBucket", kBucketDelay, [this] {
        if (TryUseBucket()) ShowWater();
    });
}

bool WaterMachine::Pay(const MachineRecipeBase& recipe) {
    return PayFrom(water, waterUsedPerOperation, recipe);
}

// False means that there is no room. The draw then stays in the field, so the next attempt offers
// the same item instead of rolling again. A draw that gives nothing counts as done.
bool WaterMachine::OutputItems() {
    if (!itemToBeOutput)
        itemToBeOutput = RandomObjectSelector::AlwaysGetRandomItemFromDropChances(GetRecipe().altItems);
    if (!itemToBeOutput) return true;
    if (isOutputFull(UnitOf(*itemToBeOutput))) return false;
    Produce(UnitOf(*std::exchange(itemToBeOutput, nullptr)));
    return true;
}

void WaterMachine::StartProcessing() {
    ShowBusy(kRunningSprite);
}

void WaterMachine::StopProcessing() {
    ShowAtRest(HasWater() ? GetMachineBase().altSprites.at(kHoldingWaterSprite) : nullptr);
}

bool WaterMachine::TryUseBucket() {
    const int fuelSlot = GetMachineBase().fuelSlot;
    if (!PourBucket(inputItems, fuelSlot, LiquidType::WATER, GetSite(), SlotStore::Choice::Only(fuelSlot)))
        return false;
    water.Overfill(kBucketVolume);
    return true;
}

void WaterMachine::ShowWater() {
    // A running cycle keeps its own sprite, so only a machine at rest is redrawn.
    if (!cycle.IsRunning()) StopProcessing();
}

}  // namespace brindlecot
