#pragma once

#include <string_view>
#include <vector>

#include "core/definitions/BlockBase.h"

namespace brindlecot {

/// A crop. Once ripe, its block stands for the item of its name followed by `kGrownSuffix`.
struct BasePlant : BlockBase {
    static constexpr std::string_view kGrownSuffix = "Grown";

    std::vector<const Sprite*> altSprites;  ///< One for each stage.
    float growthTime = 0;                   ///< Minutes; a stage lasts a quarter of it.
};

}  // namespace brindlecot
