/*
 * Compares the ids and names that the code has built in with the loaded definitions.
 * `ListFixedIds` groups the ids by the class and type they must have, and `kFixedNames` lists the
 * blocks that must be found by name. `CheckFixedItems` goes through both tables to their ends, so
 * one run shows all the faults. `CheckDefinitions` goes no further if there are any, which lets
 * later checks use these items without testing for null.
 */
#include "content_check/Checks.h"
#include "core/ItemIds.h"
#include "core/content/ItemKinds.h"

namespace brindlecot {
namespace {

using enum ItemTypes;
using namespace ItemIds;

// Ids that must all have the same class and type. `kind` is compared as text with the name that
// `VisitAsOwnKind` gives.
struct FixedIds {
    std::string_view kind;
    ItemTypes type;
    std::vector<int> ids;
};

// Puts arrays of different lengths into one list, in the order given. A single id that joins
// families is wrapped in a `std::array` first.
template <std::size_t... N>
std::vector<int> Join(const std::array<int, N>&... families) {
    std::vector<int> ids;
    (ids.insert(ids.end(), families.begin(), families.end()), ...);
    return ids;
}

// A class has several rows where its items differ in type: `BlockBase` occurs with BLOCKS, TREES,
// FLUIDS and MACHINES. A new fixed id belongs in the row that matches both.
std::vector<FixedIds> ListFixedIds() {
    return {
        {"BlockBase", BLOCKS, {kStone, kDirt, kRockFlour, kClay, kBlackglass}},
        {"BlockBase", BLOCKS, Join(kIronOres)},
        {"BlockBase", TREES, {kOakLeaf}},
        {"BlockBase", FLUIDS, {kWaterBlock, kLavaBlock}},
        {"BlockBase", MACHINES, {kWorkbench, kBarrel, kHandSieve, kCrucible}},
        {"SaplingBase", PLANTS, {kSapling}},
        {"BasePlant", PLANTS, Join(kSeeds)},
        {"ItemBase", ITEMS, {kPebble, kSparkSalt, kSilkWorm, kBoneMeal, kWrench, kTurningKey, kCrops[0]}},
        {"ItemBase", CONSUMABLE, {kRainCaller}},
        {"FoodBase", FOOD, {kApple, kCrops[1], kCrops[2]}},
        {"ToolBase",
         ITEMS,
         {kClayBucket, kClayWaterBucket, kClayLavaBucket, kIronBucket, kIronWaterBucket, kIronLavaBucket}},
        {"DecorativeBase", DECORATIVE, {kTorch, kGlowLamp, kChimney}},
        {"LargeBlockBase", DECORATIVE, {kBed}},
        {"BinBase", MACHINES, {kBin}},
        {"MachineBase", MACHINES,
         Join(kFurnaces, kAutoSieves, kBlockBreakers, kBlockPlacers, kElectricCrucibles, kAutoCrafters,
              kVacuumCollectors, kElectricComposters)},
        {"WaterMachineBase", MACHINES, {kWaterMachine}},
        {"ElectricBase", MACHINES, Join(kBatteries, std::array{kCreativeBattery})},
        {"GeneratorBase", MACHINES, Join(kSolidFuelGenerators, kSolarPanels, std::array{kHandCrank})},
        {"ThermalGeneratorBase", MACHINES, Join(kThermalGenerators)},
        {"ItemTransferBase", PIPES, Join(kExtractingPipes, kOneWayPipes, kSplitPipes, std::array{kHopper})},
        {"FilterPipeBase", PIPES, Join(kFilterPipes)},
        {"LiquidTransferBase", PIPES, {kExtractingLiquidPipe, kLiquidPipe, kTank, kPump}},
    };
}

// Marks the names in the table below that must exist but may have whatever id the data gives them.
constexpr int kAnyID = ItemBase::kEmptyID;

constexpr std::pair<std::string_view, int> kFixedNames[] = {
    {ItemNames::kStone, kStone},
    {ItemNames::kDirt, kDirt},
    {ItemNames::kOakLeaf, kOakLeaf},
    {ItemNames::kWorkbench, kWorkbench},
    {ItemNames::kTorch, kTorch},
    {ItemNames::kWaterBlock, kWaterBlock},
    {ItemNames::kLavaBlock, kLavaBlock},
    {ItemNames::kBasicSolarPanel, kSolarPanels[0]},
    {"Stone Furnace", kStoneFurnace},
    {ItemNames::kGrass, kAnyID},
    {ItemNames::kTilledDirt, kAnyID},
    {ItemNames::kGravel, kAnyID},
    {ItemNames::kSand, kAnyID},
    {ItemNames::kOakPlanks, kAnyID},
    {ItemNames::kOakLog, kAnyID},
    {ItemNames::kSaplingLog, kAnyID},
    {ItemNames::kInfestedOakLeaf, kAnyID},
    {ItemNames::kFillerBlock, kAnyID},
};

// Tells a missing item from one of the wrong sort. A missing one is reported under its id, as it
// has no name to show, and ends the check, since the rest reads the item.
void CheckFixedId(const DataManager& data, const FixedIds& row, int id, Findings& findings) {
    const ItemBase* item = data.GetItemByID(id);
    if (!findings.Expect(item, DataFiles::kItemFolder, std::to_string(id), "an item with this id")) return;
    // Both the class and the type must match: a torch defined as a plain `BlockBase` is a fault
    // even if its type is DECORATIVE.
    VisitAsOwnKind(*item, [&](std::string_view kind, const ItemBase&) {
        findings.Expect(kind == row.kind && item->itemType == row.type, *item,
                        fmt::format("id {} to be a {} of type {}", id, row.kind, EnumName(row.type)));
    });
}

}  // namespace

void CheckFixedItems(const DataManager& data, Findings& findings) {
    for (const FixedIds& row : ListFixedIds()) {
        for (const int id : row.ids) CheckFixedId(data, row, id, findings);
    }
    for (const auto& [name, id] : kFixedNames) {
        const BlockBase* block = data.GetBlockByName(name);
        // Skips the comparison of ids, which would read a null block. An item of this name that is
        // not a block does not satisfy it either.
        if (!findings.Expect(block, DataFiles::kItemFolder, name, "a block of this name")) continue;
        findings.Expect(id == kAnyID || block->itemID == id, *block, fmt::format("the id {}", id));
    }
}

}  // namespace brindlecot
