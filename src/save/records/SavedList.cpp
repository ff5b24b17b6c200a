/*
 * Sets up new worlds and carries saved moments over to another clock. RebaseTimes sends four block
 * tables through Shift, whose overloads move just the times in use, and then stamps the new save
 * time.
 */
#include "save/records/SavedList.h"

#include <algorithm>

namespace brindlecot {
namespace {

constexpr float kEarliestSaveTime = 0.001f;

void Shift(float& time, double seconds) {
    time = static_cast<float>(time + seconds);
}

void Shift(SavableBaseMachine& machine, double seconds) {
    if (machine.processing) Shift(machine.processStartTime, seconds);
    if (machine.processPaused) Shift(machine.pausedTime, seconds);
}

void Shift(SavablePlant& plant, double seconds) {
    Shift(plant.stageStartTime, seconds);
    if (plant.watered) Shift(plant.wateredStartTime, seconds);
    if (plant.growthPaused) Shift(plant.pausedTime, seconds);
}

// Takes both SavableFueledMachine and SavableSolidFuelGen.
template <typename Burner>
    requires requires(Burner burner) { burner.fuelBurning; }
void Shift(Burner& burner, double seconds) {
    if (burner.fuelBurning) Shift(burner.burnStartTime, seconds);
}

template <typename Record>
void Shift(LayerTables<Record>& tables, double seconds) {
    for (auto& table : tables) {
        for (auto& [cell, record] : table) Shift(record, seconds);
    }
}

}  // namespace

SavedList SavedList::NewWorld(bool isCreative) {
    SavedList world;
    world.creativeSave = isCreative;
    for (const char* name : {"Toolbar", "Main", "CraftingInventory", "StackManager"}) {
        // Called for its side effect: a name not found is added with an empty inventory.
        world.SavedInventories.FindOrAdd(name);
    }
    return world;
}

void SavedList::RebaseTimes(double now) {
    if (!WasSaved()) return;
    // Saved at 100 and loaded at 5, the shift is -95: a process begun at 90 now begins at -5,
    // still 10 seconds ago.
    const double seconds = now - saveTime;
    Shift(savableBlocks.baseMachineDictionary, seconds);
    Shift(savableBlocks.fueledMachineDictionary, seconds);
    Shift(savableBlocks.saveableSolidFuelGenDictionary, seconds);
    Shift(savableBlocks.savablePlantDictionary, seconds);
    // Comes last, as it overwrites the saveTime that the shift was measured from.
    StampSaveTime(now);
}

void SavedList::StampSaveTime(double now) {
    saveTime = std::max(static_cast<float>(now), kEarliestSaveTime);
}

}  // namespace brindlecot
