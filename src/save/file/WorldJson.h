#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "save/records/SavedList.h"

namespace brindlecot {

struct ParsedWorld {
    std::shared_ptr<SavedList> world;  ///< Null when the bytes are unreadable.
    std::string error;                 ///< Why they are.
};

/// The bytes of the world's file, in the form that docs/world-file.md describes.
[[nodiscard]] std::string WriteWorldJson(const SavedList& world);

/// Safe for any bytes: whatever is malformed or beyond `world_limits` gives no world.
[[nodiscard]] ParsedWorld ReadWorldJson(std::string_view bytes);

}  // namespace brindlecot
