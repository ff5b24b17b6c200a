#pragma once

#include <string>
#include <string_view>

/// The names of the stats that the game raises with "Tracking". Objectives and trackers count a stat only
/// under its exact name, so the content check holds their data to these same names.
namespace brindlecot::Stats {

inline constexpr std::string_view kMove = "Move";
inline constexpr std::string_view kJump = "Jump";
inline constexpr std::string_view kCrouch = "Crouch";
inline constexpr std::string_view kDeaths = "Deaths";
inline constexpr std::string_view kUseInventory = "Use Inventory";
inline constexpr std::string_view kSkinChanged = "Skin Changed";
inline constexpr std::string_view kUseOfLayers = "Use of the Layering System";
inline constexpr std::string_view kLayerDisplay = "Layer Display Settings";
/// All four logs of a survival world's first tree have been broken.
inline constexpr std::string_view kChopTree = "ChopTree";
inline constexpr std::string_view kEatAnApple = "Eat an Apple";
inline constexpr std::string_view kTreesGrown = "Trees Grown";
inline constexpr std::string_view kUseASilkWorm = "Use A Silk Worm";
inline constexpr std::string_view kBarrelDirt = "Barrel Dirt";
inline constexpr std::string_view kStartFillingCrucible = "Start Filling Crucible";
/// Stone made where water meets lava, or broken where it keeps being made.
inline constexpr std::string_view kCobbleGenerated = "Cobble Generated";

inline constexpr std::string_view kItemsCrafted = "Items Crafted";
inline constexpr std::string_view kItemsPickedUp = "Items Picked Up";
/// A crop picked up, or any plant but the sapling planted.
inline constexpr std::string_view kPickupCrop = "Pickup Crop";
inline constexpr std::string_view kPlantSeed = "Plant Seed";
inline constexpr std::string_view kOutputPlantableSeed = "Output PlantableSeed";

inline constexpr std::string_view kCraftDiamondTool = "Craft Diamond Tool";
inline constexpr std::string_view kCraftStoneTool = "Craft Stone Tool";
inline constexpr std::string_view kCraftIronTool = "Craft Iron Tool";
inline constexpr std::string_view kCraftIronOre = "Craft Iron Ore";
/// The inventory opens on the tab of the planks until this objective is done.
inline constexpr std::string_view kCraftOakPlanks = "Craft Oak Planks";

/// The verbs that stats put before the name of an item, as in "Craft Oak Planks".
inline constexpr std::string_view kCraft = "Craft ";
inline constexpr std::string_view kOutput = "Output ";
inline constexpr std::string_view kPickup = "Pickup ";
inline constexpr std::string_view kPlace = "Place ";
/// The verb before the name of a creature that the player defeated, as in "Killed Skeleton".
inline constexpr std::string_view kKilled = "Killed ";

/// The stat of a verb above and a name.
inline std::string Of(std::string_view verb, std::string_view name) {
    std::string stat(verb);
    stat += name;
    return stat;
}

}  // namespace brindlecot::Stats
