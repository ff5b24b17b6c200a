#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/containers/OrderedMap.h"
#include "save/records/InventoryRecords.h"
#include "save/records/SavableBlocks.h"
#include "save/records/SavableVector2.h"

namespace brindlecot {

struct PlayerSave {
    SavableVector2 playerPosition;
    float playTime = 0;  ///< Seconds of game time spent in this world.
    float health = 0;
    float hunger = 0;
    std::optional<CharacterWindowInvSave> charWindowSave;
};

struct WeatherSave {
    float currentTime = 0;  ///< The hour of the day.
    float rainAmount = 0;
};

/// Only `treeChopped` is used; the rest is part of the file's form.
struct TutorialSave {
    bool tutorialEnabled = false;
    int tutorialProgress = 0;
    int treeChopped = 0;
    int itemsPlaced = 0;
};

/// The progress manager works on these tables directly.
struct ProgressTracker {
    OrderedMap<std::string, bool> SavedObjectives;
    OrderedMap<std::string, bool> ChaptersRewarded;
    OrderedMap<std::string, float> SavedStats;
    OrderedMap<std::string, std::int64_t> SavedTimes;
};

/// The whole saved state of one world. While the world is played the record is live: whoever saves
/// anything writes each change into its own part at once, and a save only writes the tree to disk.
struct SavedList {
    /// A world that has never been played, with the player's four inventories empty.
    [[nodiscard]] static SavedList NewWorld(bool isCreative);

    /// False for a world that has nothing to restore and starts from the starter layout.
    [[nodiscard]] bool WasSaved() const { return saveTime > 0; }

    /// Moves `saveTime` and the start and pause times of all work in progress onto a clock that now shows
    /// `now`, as if the world had been saved this very moment. A new world stays new.
    void RebaseTimes(double now);

    /// Makes `now` the save time, which leaves `WasSaved` true even at the clock's very start.
    void StampSaveTime(double now);

    OrderedMap<std::string, Inventory> SavedInventories;
    ProgressTracker progressTracker;
    SavableBlocks savableBlocks;
    PlayerSave playerSave;
    WeatherSave weatherSave;
    TutorialSave tutorialSave;
    float saveTime = 0;
    bool creativeSave = false;
};

}  // namespace brindlecot
