/*
 * Plain values for a block that makes energy; the zeros and empty lists stay wherever the entry
 * leaves a field out.
 */
#pragma once

#include <vector>

#include "core/definitions/BlockBase.h"
#include "core/definitions/MachineRecipeBase.h"

namespace brindlecot {

/// A block that makes energy.
struct GeneratorBase : BlockBase {
    // A copy of the recipe table that the entry names.
    std::vector<MachineRecipeBase> recipes;
    float maxPowerStorage = 0;
    float transferRate = 0;
    std::vector<const Sprite*> altSprites;
    std::vector<TileType> tileTypes;
    int inputsAmount = 0;
    float energyGeneratedPerTick = 0;
    float tickSpeed = 0;
};

}  // namespace brindlecot
