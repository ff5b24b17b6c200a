#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/definitions/ItemAndAmount.h"
#include "core/definitions/ProgressItem.h"

namespace brindlecot {

/// A group of objectives, and what completing them all earns.
struct Chapter {
    std::string chapterTitle;  ///< Also its key in the world file.
    std::vector<ProgressItem> progressItems;
    std::vector<ItemAndAmount> rewardsItems;
    std::string achievementName;  ///< The game service's id.
    const Sprite* achievementSprite = nullptr;
    bool milestone = false;  ///< Its completion time goes to `leaderBoardName`.
    std::string leaderBoardName;
};

/// By their place in the list: completing this chapter lets the player change layers.
inline constexpr std::size_t kChapterOfLayers = 0;
/// Completing this one brings the creatures, and lets the player change layers too.
inline constexpr std::size_t kChapterOfCreatures = 1;

}  // namespace brindlecot
