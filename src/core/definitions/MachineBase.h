#pragma once

#include <vector>

#include "core/definitions/BlockBase.h"
#include "core/definitions/MachineRecipeBase.h"

namespace brindlecot {

/// A block with slots that works in timed jobs.
struct MachineBase : BlockBase {
    std::vector<MachineRecipeBase> recipes;  ///< The first that the inputs cover is run.
    bool powered = false;
    float maxPowerStorage = 0;
    float powerUsedPerOperation = 0;
    float processTime = 0;  ///< Seconds of one job.
    int inputsAmount = 0;   ///< Input slots, the fuel slot included.
    int outputAmount = 0;
    int fuelSlot = -1;  ///< Index among the input slots; -1 for none.
    std::vector<const Sprite*> altSprites;
    std::vector<TileType> tileTypes;
};

}  // namespace brindlecot
