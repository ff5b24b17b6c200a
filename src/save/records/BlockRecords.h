#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/Enums.h"
#include "engine/containers/OrderedMap.h"
#include "save/records/InventoryRecords.h"
#include "save/records/SavableVector2.h"

// The saved state of blocks. Field names are the member names of the world file, so their spelling is
// fixed. Start and pause times are game time; `RebaseTimes` keeps them so across a load.

namespace brindlecot {

struct SavableBarrel {
    bool operator==(const SavableBarrel&) const = default;

    bool finishedComposting = false;
    float compostAmount = 0;
    float waterAmount = 0;
    bool containsClay = false;
    float compostingTime = 0;  ///< Progress of the composting, not a moment.
};

struct SavableBaseElectrical {
    float totalPower = 0;
    OrderedMap<FacingDirect, float> powerStoredWithDir;  ///< Part of the file's form; never filled.
};

struct SavableBaseLiquid {
    float totalLiquid = 0;
    OrderedMap<FacingDirect, float> powerStoredWithDir;  ///< Part of the file's form; never filled.
    LiquidType liquidTypeStored = LiquidType::WATER;
};

struct SavableBaseMachine {
    explicit SavableBaseMachine(std::size_t slotCount = 0) : inputItems(slotCount) {}

    float processStartTime = 0;
    float processLength = 0;
    bool processCompleted = false;  ///< The ingredients are consumed; the products may still wait for room.
    bool processing = false;        ///< A cycle exists: running, paused, or ended and waiting.
    bool processPaused = false;
    float pausedTime = 0;
    int recipeNum = 0;
    SavedSlots inputItems;
};

struct SavableContainer {
    explicit SavableContainer(std::size_t slotCount = 0) : items(slotCount) {}

    SavedSlots items;
};

struct SavableCrucible {
    float liquidAmount = 0;
    int itemsAdded = 0;  ///< Units put in since the crucible last filled up.
    bool isConverting = false;
    int itemID = InventoryData::kEmpty;
    float liquidCounter = 0;          ///< Melting steps since the crucible was last full.
    float tempLiquidAmount = 0;       ///< Melting steps of the current run.
    float predictedLiquidAmount = 0;  ///< The lava it will hold once everything in it has melted.
};

struct SavableFueledMachine {
    bool fuelBurning = false;
    float burnStartTime = 0;
    float burnLength = 0;
};

struct SavableInputAndOuputMachine {
    explicit SavableInputAndOuputMachine(std::size_t slotCount = 0) : outputItems(slotCount) {}

    SavedSlots outputItems;
};

struct SavableItemTransfer {
    explicit SavableItemTransfer(std::size_t slotCount = 0) : storedItems(slotCount) {}

    std::vector<InventoryDataWithDirection> storedItems;
};

struct SavableLargeBlock {
    SavableVector2 scale;  ///< The sign of x is the block's facing.
    int layer = 0;
    bool activeState = false;  ///< The door is open.
};

struct SavableLiquidMachine {
    float liquidAtStartOfprocess = 0;
    float liquidStored = 0;
};

struct SavablePlant {
    int stage = 0;
    float stageStartTime = 0;
    float wateredStartTime = 0;
    bool watered = false;
    bool growthPaused = false;
    float pausedTime = 0;
    float wateredLength = 0;
    int bonemeaalUsed = 0;
};

struct SavablePoweredMachine {
    float powerAtStartOfprocess = 0;
    float powerStored = 0;
};

struct SavableSieve {
    float sieveAmount = 0;
    bool isSieving = false;
    int itemID = InventoryData::kEmpty;
    int currentRecipeNum = 0;
};

struct SavableSolidFuelGen {
    explicit SavableSolidFuelGen(std::size_t slotCount = 0) : inputItems(slotCount) {}

    bool fuelBurning = false;
    float burnStartTime = 0;
    float burnLength = 0;
    float pausedTime = 0;  ///< Part of the file's form; never used.
    SavedSlots inputItems;
};

struct SavableTree {
    static constexpr SavableVector2 kNoRootLog{-0.5f, -0.5f};

    SavableVector2 rootLogPos = kNoRootLog;
    std::vector<SavableVector2> leafPositions;
    float growthTime = 0;
    std::string treeName;
    SavableVector2 position;
    int layer = 0;  ///< In a damaged file this need not be a block layer.
    SavableVector2 anchorPos;
    std::vector<bool> infectedLeaves;  ///< In the order of `leafPositions`.
};

/// The filter item ids of each side of a filter pipe, -1 for an empty filter slot.
using SavedFilters = OrderedMap<FacingDirect, std::vector<int>>;

}  // namespace brindlecot
