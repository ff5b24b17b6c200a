#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "core/definitions/Definitions.h"

namespace brindlecot {

/// Paths below the assets folder, and below the packaged resources alike.
namespace DataFiles {
inline constexpr std::string_view kFolder = "data";
inline constexpr std::string_view kItemFolder = "data/items/";
inline constexpr std::string_view kRecipes = "data/recipes.json";
inline constexpr std::string_view kMachineRecipes = "data/machine_recipes.json";
inline constexpr std::string_view kTrees = "data/trees.json";
inline constexpr std::string_view kCreatureDrops = "data/creature_drops.json";
inline constexpr std::string_view kSkins = "data/skins.json";
inline constexpr std::string_view kChapters = "data/chapters.json";
inline constexpr std::string_view kTrackers = "data/trackers.json";
inline constexpr std::string_view kAdverts = "data/adverts.json";
}  // namespace DataFiles

/// The text of each data file, by path.
using DataFileTexts = std::map<std::string, std::string, std::less<>>;

/// The game shows a placeholder for a sprite that nobody drew; the content check refuses it.
enum class MissingSprites { Tolerate, Refuse };

/// Reads the data folder below `root`. Throws AssetError.
DataFileTexts ReadDataFiles(const std::filesystem::path& root);

/// Throws an AssetError that names the file, the entry and what was expected.
Definitions LoadDefinitions(const DataFileTexts& files, MissingSprites missingSprites);

}  // namespace brindlecot
