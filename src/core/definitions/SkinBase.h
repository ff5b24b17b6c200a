#pragma once

#include <string>

namespace brindlecot {

/// A look for the player.
struct SkinBase {
    std::string productName;   ///< Shown on its card and stored in the settings.
    std::string spritePrefix;  ///< What the sprite names of its body parts start with.
};

}  // namespace brindlecot
