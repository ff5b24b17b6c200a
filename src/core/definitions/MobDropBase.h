#pragma once

#include <string>
#include <vector>

#include "core/definitions/ItemAndAmount.h"

namespace brindlecot {

/// What a kind of creature leaves behind.
struct MobDropBase {
    std::string name;
    std::vector<ItemAndAmount> dropChanceItems;  ///< A weighted list.
};

}  // namespace brindlecot
