#pragma once

#include <cstdint>
#include <string_view>

#include "engine/math/Cell.h"

namespace brindlecot {

/// The names raised on the event bus.
namespace Events {

// Without arguments.
inline constexpr std::string_view kBlocksFilled = "BlocksFilled";
inline constexpr std::string_view kFadeToBlack = "FadeToBlack";
inline constexpr std::string_view kIngredientSelected = "IngredientSelected";
inline constexpr std::string_view kInventoryLoaded = "InventoryLoaded";
inline constexpr std::string_view kItemDropped = "ItemDropped";
inline constexpr std::string_view kLanguageChanged = "LanguageChanged";
inline constexpr std::string_view kLevelLoaded = "LevelLoaded";
inline constexpr std::string_view kPlayerDead = "PlayerDead";
inline constexpr std::string_view kPlayerRespawned = "PlayerRespawned";
inline constexpr std::string_view kQuitting = "Quitting";
inline constexpr std::string_view kRainChanged = "RainChanged";
inline constexpr std::string_view kResetCrafting = "ResetCrafting";
inline constexpr std::string_view kResetPlayerSpawn = "ResetPlayerSpawn";
inline constexpr std::string_view kSaveGame = "SaveGame";
inline constexpr std::string_view kSaveObjects = "SaveObjects";
inline constexpr std::string_view kSunRise = "SunRise";
inline constexpr std::string_view kSunSet = "SunSet";

// With a cell and a layer.
inline constexpr std::string_view kSetPlayerSpawn = "SetPlayerSpawn";
inline constexpr std::string_view kTileAdded = "TileAdded";
inline constexpr std::string_view kTileRemoved = "TileRemoved";

// With a text.
inline constexpr std::string_view kSendMessage = "SendMessage";

// With a statistic's name and an amount.
inline constexpr std::string_view kTracking = "Tracking";

}  // namespace Events

/// A position-keyed name: one thing that happens to one cell of one layer. It stands for a text such as
/// "26(2.0, 2.0, 0.0)Removed" without the cost of building it.
struct CellEvent {
    enum Suffix : std::uint8_t { Added, Removed, Burning, StoppedBurning };

    int layer;
    Cell cell;
    Suffix suffix;

    friend bool operator==(CellEvent, CellEvent) = default;
};

}  // namespace brindlecot

template <>
struct std::hash<brindlecot::CellEvent> {
    std::size_t operator()(brindlecot::CellEvent event) const noexcept {
        // The suffix takes the two lowest bits, the layer those above.
        return std::hash<brindlecot::Cell>{}(event.cell) +
               static_cast<std::size_t>(event.layer << 2 | event.suffix);
    }
};
