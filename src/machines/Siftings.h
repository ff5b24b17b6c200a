#pragma once

#include "core/definitions/MachineRecipeBase.h"

namespace brindlecot {

/// What sieving one unit gives, by hand or by machine: a draw from the recipe's weighted list, or its fixed
/// product when it has no list. Small things come a few at a time. The stack may be empty.
ItemAndAmount DrawSiftings(const MachineRecipeBase& recipe);

}  // namespace brindlecot
