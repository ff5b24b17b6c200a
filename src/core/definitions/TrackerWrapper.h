#pragma once

#include <string>

#include "engine/graphics/Sprite.h"

namespace brindlecot {

/// A stat that is added up. A stat without a tracker is not recorded.
struct TrackerWrapper {
    std::string eventName;
    bool objectiveStat = false;  ///< It completes the objective of the same name at `objectiveNumRequired`.
    int objectiveNumRequired = 0;
    int numRequired = 0;          ///< The total that unlocks its achievement; 0 when it has none.
    std::string achievementName;  ///< The game service's id.
    const Sprite* achievementSprite = nullptr;
    std::string achievementDisplayName;
    bool IsVisible = false;  ///< Listed in the character window's statistics, as `statDisplayName`.
    std::string statDisplayName;

    bool HasAchievement() const { return numRequired > 0; }
};

}  // namespace brindlecot
