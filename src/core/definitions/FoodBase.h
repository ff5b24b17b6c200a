#pragma once

#include "core/definitions/ItemBase.h"

namespace brindlecot {

/// An item that can be eaten.
struct FoodBase : ItemBase {
    float foodValue = 0;  ///< Hunger restored.
};

}  // namespace brindlecot
