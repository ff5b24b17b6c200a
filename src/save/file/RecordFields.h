/*
 * Describes each record as a compile-time tuple of field names, pointers to members and ranges, so
 * that generic code can walk a record without knowing its type. ForEachField looks the tuple up by
 * type and hands the visitor each field's name, the member itself and its range. A const record
 * yields const members, and a mutable one yields references that can be filled in. The ranges are
 * only passed along here; comparing values with them is the visitor's task.
 */
#pragma once

#include <tuple>
#include <type_traits>

#include "save/file/WorldLimits.h"
#include "save/records/SavedList.h"

// The one list of each record's fields, in the order of the file. It drives writing, reading and checking.

namespace brindlecot {

// The value type differs from field to field, so the fields are kept in a tuple rather than an
// array.
template <typename Record, typename Value>
struct RecordField {
    // Views a string literal made by the macro, so it stays valid for the whole run.
    std::string_view name;
    // Belongs to no particular record; ForEachField applies it to the one it is given.
    Value Record::* member;
    /// Bounds a number, the coordinates of a position, the length of a list or the values of a table.
    NumberRange range;
};

// Left undefined on purpose: a type without a RECORD makes SaveRecord false instead of failing to
// compile.
template <typename Record>
struct RecordFields;

// Lets a visitor tell a nested record, which it can walk with ForEachField, from a plain value.
// The RECORD of a type has to be seen before this is first asked about it.
template <typename T>
concept SaveRecord = requires { RecordFields<T>::kList; };

/// Calls `visit(name, value, range)` for each field of the record.
template <typename Record>
    requires SaveRecord<std::remove_const_t<Record>>
void ForEachField(Record& record, auto&& visit) {
    // The fold over the comma runs from left to right, so the fields are visited in the order of
    // the list. What `visit` returns is dropped, so a visitor cannot stop the walk early. The
    // const is removed for the lookup because the lists are specialised for the plain types.
    std::apply([&](const auto&... field) { (visit(field.name, record.*field.member, field.range), ...); },
               RecordFields<std::remove_const_t<Record>>::kList);
}

// Macros, so that a name in the file cannot differ from the name of its field.
#define RECORD(Type, ...)                               \
    template <>                                         \
    struct RecordFields<Type> {                         \
        using Record = Type;                            \
        static constexpr std::tuple kList{__VA_ARGS__}; \
    }
// Works only inside RECORD, whose alias `Record` it uses. In InventoryData, BOUNDED(quantity,
// kQuantity) becomes {"quantity", &InventoryData::quantity, world_limits::kQuantity}.
#define BOUNDED(name, range)                      \
    RecordField<Record, decltype(Record::name)> { \
        #name, &Record::name, world_limits::range \
    }
// For fields that need no limit of their own.
#define FIELD(name) BOUNDED(name, kAnything)

RECORD(SavableVector2, FIELD(x), FIELD(y));
RECORD(InventoryData, FIELD(itemID), BOUNDED(quantity, kQuantity), FIELD(metaData));
RECORD(InventoryDataWithDirection, FIELD(itemID), BOUNDED(quantity, kQuantity), FIELD(metaData),
       FIELD(facingDirect));
// The range limits how many entries the list has. Limits on what is inside an entry belong to the
// entry's own record.
RECORD(Inventory, BOUNDED(inventoryItems, kSlotCount));
RECORD(CharacterWindowInvSave, BOUNDED(items, kSlotCount));

RECORD(SavableBarrel, FIELD(finishedComposting), BOUNDED(compostAmount, kAmount),
       BOUNDED(waterAmount, kAmount), FIELD(containsClay), BOUNDED(compostingTime, kTime));
RECORD(SavableBaseElectrical, FIELD(totalPower), FIELD(powerStoredWithDir));
RECORD(SavableBaseLiquid, BOUNDED(totalLiquid, kAmount), FIELD(powerStoredWithDir), FIELD(liquidTypeStored));
RECORD(SavableBaseMachine, BOUNDED(processStartTime, kTime), BOUNDED(processLength, kTime),
       FIELD(processCompleted), FIELD(processing), FIELD(processPaused), BOUNDED(pausedTime, kTime),
       FIELD(recipeNum), BOUNDED(inputItems, kSlotCount));
RECORD(SavableContainer, BOUNDED(items, kSlotCount));
RECORD(SavableCrucible, BOUNDED(liquidAmount, kAmount), BOUNDED(itemsAdded, kCount), FIELD(isConverting),
       FIELD(itemID), BOUNDED(liquidCounter, kAmount), BOUNDED(tempLiquidAmount, kAmount),
       BOUNDED(predictedLiquidAmount, kAmount));
RECORD(SavableFueledMachine, FIELD(fuelBurning), BOUNDED(burnStartTime, kTime), BOUNDED(burnLength, kTime));
RECORD(SavableInputAndOuputMachine, BOUNDED(outputItems, kSlotCount));
RECORD(SavableItemTransfer, BOUNDED(storedItems, kSlotCount));
RECORD(SavableLargeBlock, BOUNDED(scale, kScale), FIELD(layer), FIELD(activeState));
RECORD(SavableLiquidMachine, BOUNDED(liquidAtStartOfprocess, kAmount), BOUNDED(liquidStored, kAmount));
// The spelling of a field is also its name in the file, letter for letter, so renaming a member
// such as `bonemeaalUsed` changes the format.
RECORD(SavablePlant, BOUNDED(stage, kCount), BOUNDED(stageStartTime, kTime), BOUNDED(wateredStartTime, kTime),
       FIELD(watered), FIELD(growthPaused), BOUNDED(pausedTime, kTime), BOUNDED(wateredLength, kTime),
       BOUNDED(bonemeaalUsed, kCount));
RECORD(SavablePoweredMachine, BOUNDED(powerAtStartOfprocess, kAmount), BOUNDED(powerStored, kAmount));
RECORD(SavableSieve, BOUNDED(sieveAmount, kAmount), FIELD(isSieving), FIELD(itemID), FIELD(currentRecipeNum));
RECORD(SavableSolidFuelGen, FIELD(fuelBurning), BOUNDED(burnStartTime, kTime), BOUNDED(burnLength, kTime),
       FIELD(pausedTime), BOUNDED(inputItems, kSlotCount));
RECORD(SavableTree, BOUNDED(rootLogPos, kCoordinate), FIELD(leafPositions), BOUNDED(growthTime, kTime),
       FIELD(treeName), BOUNDED(position, kCoordinate), FIELD(layer), BOUNDED(anchorPos, kCoordinate),
       FIELD(infectedLeaves));

// The range of `floatBlockDictionary` applies to the numbers in the table, not to how many there
// are.
RECORD(SavableBlocks, FIELD(savablePlantDictionary), FIELD(toggleBlockDictionary), FIELD(intBlockDictionary),
       BOUNDED(floatBlockDictionary, kAmount), FIELD(baseBlockDictionary), FIELD(filterPipeDictionary),
       FIELD(treeDictionary), FIELD(rotatableBlockDictionary), FIELD(baseElectricalDictionary),
       FIELD(baseLiquidDictionary), FIELD(barrelDictionary), FIELD(sieveDictionary),
       FIELD(crucibleDictionary), FIELD(baseMachineDictionary), FIELD(inputAndOutputMachineDictionary),
       FIELD(itemTransferDictionary), FIELD(fueledMachineDictionary), FIELD(containerDictionary),
       FIELD(largeBlockDictionary), FIELD(poweredMachineDictionary), FIELD(waterMachineDictionary),
       FIELD(saveableSolidFuelGenDictionary));

// GetAllLocalSaves sorts the worlds by `playTime`.
RECORD(PlayerSave, BOUNDED(playerPosition, kPlayerCoordinate), BOUNDED(playTime, kTime),
       BOUNDED(health, kAmount), BOUNDED(hunger, kAmount), FIELD(charWindowSave));
RECORD(WeatherSave, BOUNDED(currentTime, kWeather), BOUNDED(rainAmount, kWeather));
RECORD(TutorialSave, FIELD(tutorialEnabled), FIELD(tutorialProgress), BOUNDED(treeChopped, kCount),
       FIELD(itemsPlaced));
RECORD(ProgressTracker, FIELD(SavedObjectives), FIELD(ChaptersRewarded), FIELD(SavedStats),
       FIELD(SavedTimes));
// The root of the file, which WriteWorldJson takes and ReadWorldJson gives back. A member of
// SavedList that is not listed here is not visited, so it would be neither written nor read
// through this list.
RECORD(SavedList, FIELD(SavedInventories), FIELD(progressTracker), FIELD(savableBlocks), FIELD(playerSave),
       FIELD(weatherSave), FIELD(tutorialSave), BOUNDED(saveTime, kTime), FIELD(creativeSave));

#undef FIELD
#undef BOUNDED
#undef RECORD

}  // namespace brindlecot
