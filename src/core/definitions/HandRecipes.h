#pragma once

#include <vector>

#include "core/definitions/MachineRecipeBase.h"

namespace brindlecot {

/// The recipes of the three blocks that are worked by tapping.
struct HandRecipes {
    std::vector<MachineRecipeBase> sieve;
    MachineRecipeBase crucible;  ///< Each line's amount is the lava that one unit gives.
    MachineRecipeBase barrel;    ///< Each line's amount is the compost points that one unit gives.
};

}  // namespace brindlecot
