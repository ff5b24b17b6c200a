#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace brindlecot {

/// The texts of an enumeration's values, in order. World files and content hold the texts, so a text never
/// changes; values count up from 0 and code steps through some of them in order, so new ones go at the end.
template <typename Enum>
inline constexpr auto kEnumNames = nullptr;

/// The value's text; empty for a number that is no value of the enumeration.
template <typename Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < kEnumNames<Enum>.size() ? kEnumNames<Enum>[index] : std::string_view{};
}

/// The value with exactly this text, if there is one.
template <typename Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
    const auto& names = kEnumNames<Enum>;
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) return std::nullopt;
    return static_cast<Enum>(found - names.begin());
}

/// A side of a cell. FRONT and BACK are the same cell on the layer in front and behind.
enum class FacingDirect { DOWN, UP, LEFT, RIGHT, FRONT, BACK, NULL_ };
template <>
inline constexpr auto kEnumNames<FacingDirect> =
    std::to_array<std::string_view>({"DOWN", "UP", "LEFT", "RIGHT", "FRONT", "BACK", "NULL"});

/// An item's kind, which decides whether it can be placed and which behaviour its block gets.
enum class ItemTypes {
    NULL_,
    PLANTS,
    TREES,
    BLOCKS,
    TOOLS,
    WEAPONS,
    FLUIDS,
    CONTAINERS,
    MACHINES,
    PIPES,
    CABLES,
    DECORATIVE,
    FOOD,
    ITEMS,
    CONSUMABLE
};
template <>
inline constexpr auto kEnumNames<ItemTypes> = std::to_array<std::string_view>(
    {"NULL", "PLANTS", "TREES", "BLOCKS", "TOOLS", "WEAPONS", "FLUIDS", "CONTAINERS", "MACHINES", "PIPES",
     "CABLES", "DECORATIVE", "FOOD", "ITEMS", "CONSUMABLE"});

/// What a block is made of: chooses its sounds and the tool that breaks it fast.
enum class MaterialType { WOOD, METAL, DIRT, LIQUID, STONE, PLANTS, SOFT };
template <>
inline constexpr auto kEnumNames<MaterialType> =
    std::to_array<std::string_view>({"WOOD", "METAL", "DIRT", "LIQUID", "STONE", "PLANTS", "SOFT"});

enum class ToolType { PICKAXE, AXE, SHOVEL, CROOK, SHEARS, HOE, HAMMER, BUCKET, SWORD, WATERINGCAN };
template <>
inline constexpr auto kEnumNames<ToolType> = std::to_array<std::string_view>(
    {"PICKAXE", "AXE", "SHOVEL", "CROOK", "SHEARS", "HOE", "HAMMER", "BUCKET", "SWORD", "WATERINGCAN"});

/// How a broken block's drop is chosen from itself and its `altDropItems`.
enum class BlockDropMode { DROP_SELF, DROP_ALT, DROP_EITHER_ON_CHANCE, DROP_ALT_ON_CHANCE };
template <>
inline constexpr auto kEnumNames<BlockDropMode> =
    std::to_array<std::string_view>({"DROP_SELF", "DROP_ALT", "DROP_EITHER_ON_CHANCE", "DROP_ALT_ON_CHANCE"});

enum class ColliderType { BOXCOLLIDER, POLYGON, NOCOLLIDER, POLYGONWITHBOXTRIGGER };
template <>
inline constexpr auto kEnumNames<ColliderType> =
    std::to_array<std::string_view>({"BOXCOLLIDER", "POLYGON", "NOCOLLIDER", "POLYGONWITHBOXTRIGGER"});

/// A kind of connection that a block offers its neighbours.
enum class TileType { CABLE, LIQUID, GAS, ITEM, NULL_ };
template <>
inline constexpr auto kEnumNames<TileType> =
    std::to_array<std::string_view>({"CABLE", "LIQUID", "GAS", "ITEM", "NULL"});

/// The tab of the creative list that shows an item; NULL_ for an item that is never listed.
enum class ItemCatagory {
    NULL_,
    BASE,
    TOOLS,
    WEAPONSARMOUR,
    BLOCKS,
    POWEREDMACHINE,
    CABLESPIPES,
    MACHINES,
    DECORATIVE
};
template <>
inline constexpr auto kEnumNames<ItemCatagory> =
    std::to_array<std::string_view>({"NULL", "BASE", "TOOLS", "WEAPONSARMOUR", "BLOCKS", "POWEREDMACHINE",
                                     "CABLESPIPES", "MACHINES", "DECORATIVE"});

/// A crafting tab.
enum class RecipeCatagory {
    BASE,
    TOOLS,
    WEAPONSARMOUR,
    BLOCKS,
    POWEREDMACHINE,
    CABLESPIPES,
    MACHINES,
    DECORATIVE
};
template <>
inline constexpr auto kEnumNames<RecipeCatagory> = std::to_array<std::string_view>(
    {"BASE", "TOOLS", "WEAPONSARMOUR", "BLOCKS", "POWEREDMACHINE", "CABLESPIPES", "MACHINES", "DECORATIVE"});

enum class InventoryType { MACHINE, TOOLBAR, MAIN, CRAFTING, SPLIT, STANDARD, CONTAINER, CHARACTER };
template <>
inline constexpr auto kEnumNames<InventoryType> = std::to_array<std::string_view>(
    {"MACHINE", "TOOLBAR", "MAIN", "CRAFTING", "SPLIT", "STANDARD", "CONTAINER", "CHARACTER"});

/// NONE is what an empty holder holds.
enum class LiquidType { WATER, LAVA, NONE };
template <>
inline constexpr auto kEnumNames<LiquidType> = std::to_array<std::string_view>({"WATER", "LAVA", "NONE"});

enum class WorldSaveMode { SURVIVAL, CREATIVE, NUM_MODES };
template <>
inline constexpr auto kEnumNames<WorldSaveMode> =
    std::to_array<std::string_view>({"SURVIVAL", "CREATIVE", "NUM_MODES"});

}  // namespace brindlecot
