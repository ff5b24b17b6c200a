/*
 * Gives item ids a name at compile time, and does the same for item names as texts. Single ids
 * stand first; arrays then gather ids that belong together, and Contains tells whether an id is
 * among them. The two namespaces share constant names such as kStone, which is the number 0 in one
 * and the text "Stone" in the other, so callers must pick the right one.
 */
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

/// The ids that the game's rules name. World files hold them, so they never change.
namespace brindlecot::ItemIds {

// Zero is a real id, so it cannot stand for "no item", and a test like `if (id)` would pass over
// stone.
inline constexpr int kStone = 0;
inline constexpr int kDirt = 1;
inline constexpr int kOakLeaf = 3;
inline constexpr int kStoneFurnace = 13;
inline constexpr int kWorkbench = 15;
inline constexpr int kPebble = 18;
inline constexpr int kSapling = 22;
inline constexpr int kApple = 24;
inline constexpr int kBarrel = 29;
inline constexpr int kHandSieve = 30;
inline constexpr int kSilkWorm = 33;
inline constexpr int kRockFlour = 35;  ///< Turns a barrel of water to clay.
inline constexpr int kClayBucket = 37;
inline constexpr int kClay = 39;
inline constexpr int kBoneMeal = 50;
inline constexpr int kTorch = 53;
inline constexpr int kGlowLamp = 54;
inline constexpr int kCrucible = 56;
inline constexpr int kWaterBlock = 57;
inline constexpr int kIronBucket = 97;
inline constexpr int kBed = 100;
inline constexpr int kIronLavaBucket = 104;
inline constexpr int kIronWaterBucket = 105;
inline constexpr int kClayLavaBucket = 106;
inline constexpr int kClayWaterBucket = 107;
inline constexpr int kLavaBlock = 108;
inline constexpr int kBlackglass = 114;  ///< What water makes of a lava source.
inline constexpr int kBin = 115;
inline constexpr int kCreativeBattery = 116;
inline constexpr int kHandCrank = 130;
inline constexpr int kWrench = 134;
inline constexpr int kHopper = 148;
inline constexpr int kRainCaller = 153;
inline constexpr int kTurningKey = 161;  ///< Turns furniture and torches.
inline constexpr int kWaterMachine = 223;
inline constexpr int kChimney = 224;
inline constexpr int kSparkSalt = 226;
inline constexpr int kBrickKiln = 248;
inline constexpr int kExtractingLiquidPipe = 322;
inline constexpr int kLiquidPipe = 323;
inline constexpr int kTank = 324;
inline constexpr int kPump = 333;

// This array and the four after it take their length from their lists, so an id can be added
// without changing a count.
inline constexpr std::array kFurnaces{kStoneFurnace, kBrickKiln};
inline constexpr std::array kSievedByTheHandful{kPebble, kSparkSalt};  ///< Sieves give 1 to 3 at a time.
inline constexpr std::array kIronOres{75, 80, 85};
inline constexpr std::array kSeeds{211, 215, 217};
inline constexpr std::array kCrops{214, 221, 225};

/// The ids of one family: Basic, Advanced, Elite, Ultimate.
using Tiers = std::array<int, 4>;

// Tier ids follow no fixed step, here 117, 232, 237, 242, so index the array by tier, 0 for Basic
// to 3 for Ultimate, instead of computing an id. List all four: a missing last one would still
// compile and read as 0, the id of stone.
inline constexpr Tiers kAutoSieves{117, 232, 237, 242};
inline constexpr Tiers kSolidFuelGenerators{126, 229, 234, 239};
inline constexpr Tiers kBatteries{131, 228, 233, 238};
inline constexpr Tiers kSolarPanels{243, 270, 275, 280};
inline constexpr Tiers kThermalGenerators{325, 327, 329, 331};
inline constexpr Tiers kBlockBreakers{135, 310, 317, 318};
inline constexpr Tiers kBlockPlacers{309, 319, 320, 321};
inline constexpr Tiers kElectricCrucibles{326, 328, 330, 332};
inline constexpr Tiers kExtractingPipes{260, 294, 296, 298};
inline constexpr Tiers kOneWayPipes{285, 287, 289, 291};
inline constexpr Tiers kSplitPipes{293, 295, 297, 299};
inline constexpr Tiers kFilterPipes{300, 304, 305, 306};
inline constexpr Tiers kAutoCrafters{292, 301, 302, 303};
// Between 308 and 311 lie 309, a block placer, and 310, a block breaker, so a range test in place
// of Contains would take in other machines.
inline constexpr Tiers kVacuumCollectors{307, 308, 311, 312};
inline constexpr Tiers kElectricComposters{313, 314, 315, 316};

// Compares with the ids in turn and accepts any array length, so kFurnaces fits as well as a
// Tiers. Contains(kFurnaces, 248) is true; an id outside the family, even a negative one, gives
// false.
template <std::size_t N>
constexpr bool Contains(const std::array<int, N>& family, int id) {
    return std::ranges::find(family, id) != family.end();
}

}  // namespace brindlecot::ItemIds

/// The names that the game's rules rely on.
namespace brindlecot::ItemNames {

inline constexpr std::string_view kStone = "Stone";
inline constexpr std::string_view kDirt = "Dirt";
inline constexpr std::string_view kGrass = "Grass";
inline constexpr std::string_view kTilledDirt = "Tilled Dirt";
inline constexpr std::string_view kGravel = "Gravel";
inline constexpr std::string_view kSand = "Sand";
inline constexpr std::string_view kOakPlanks = "Oak Planks";
inline constexpr std::string_view kOakLog = "Oak Log";
inline constexpr std::string_view kSaplingLog = "SaplingLog";
inline constexpr std::string_view kOakLeaf = "Oak Leaf";
// Contains the whole of kOakLeaf, as "Tilled Dirt" contains "Dirt", so such names are told apart
// by equality, not by a substring search.
inline constexpr std::string_view kInfestedOakLeaf = "Infested Oak Leaf";
inline constexpr std::string_view kFillerBlock = "Filler Block";
inline constexpr std::string_view kWorkbench = "Workbench";
inline constexpr std::string_view kTorch = "Torch";
inline constexpr std::string_view kWaterBlock = "WaterBlock";
inline constexpr std::string_view kLavaBlock = "LavaBlock";
inline constexpr std::string_view kBasicSolarPanel = "Basic Solar Panel";

/// Part of the name of every kind of stairs.
inline constexpr std::string_view kStairWord = "Stair";
/// Part of the name of every kind of hatch.
inline constexpr std::string_view kHatchWord = "Hatch";

}  // namespace brindlecot::ItemNames
