#pragma once

#include <cstdint>
#include <string>

#include "core/Layers.h"
#include "save/records/SavedList.h"

namespace brindlecot {

/// The world with that many more blocks of one plain kind, in rows of 400 centred on x = 0, from row 0
/// downwards: under the floor of Sandbox::FlatWorld.
inline SavedList WithPlainBlocks(SavedList world, std::int64_t count,
                                 const std::string& blockName = "Stone") {
    constexpr int kRowLength = 400;
    auto& blocks = world.savableBlocks.baseBlockDictionary[kMainLayer];
    for (int i = 0; i < count; ++i) blocks.Set({i % kRowLength - kRowLength / 2, -i / kRowLength}, blockName);
    return world;
}

}  // namespace brindlecot
