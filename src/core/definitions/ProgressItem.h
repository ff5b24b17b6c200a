#pragma once

#include <string>

#include "engine/graphics/Sprite.h"

namespace brindlecot {

/// One objective of a chapter.
struct ProgressItem {
    std::string title;  ///< Shown in the guide, and the key of the objective's texts.
    std::string info;   ///< How to do it, in English.
    const Sprite* image = nullptr;
    std::string eventName;         ///< Its key in the world file, and the stat that completes it.
    int objectiveNumRequired = 1;  ///< The total of that stat which completes it.
};

}  // namespace brindlecot
