#pragma once

#include <array>
#include <string_view>

/// The particle effects that the code attaches by name. Each must be an entry of data/particles.json, which
/// the content check makes sure of, so that an effect cannot go missing in play.
namespace brindlecot::Effects {

inline constexpr std::string_view kMachineSmoke = "MachineSmoke";
inline constexpr std::string_view kFirePlace = "FirePlace";
inline constexpr std::string_view kBurning = "Burning";  ///< A creature on fire.
inline constexpr std::string_view kTorch = "TorchPS";
inline constexpr std::string_view kCrucible = "CruciblePS";
inline constexpr std::string_view kBarrelConverted = "BarrelConverted";
inline constexpr std::string_view kElectricSieve = "ElectricSieve";
inline constexpr std::string_view kSieve = "SievePS";
inline constexpr std::string_view kSapling = "SaplingPS";
inline constexpr std::string_view kFood = "FoodPS";
inline constexpr std::string_view kConsumable = "ConsumablePS";
inline constexpr std::string_view kCompletion = "CompletionPS";

inline constexpr std::array kAll{kMachineSmoke,  kFirePlace, kBurning, kTorch, kCrucible,   kBarrelConverted,
                                 kElectricSieve, kSieve,     kSapling, kFood,  kConsumable, kCompletion};

}  // namespace brindlecot::Effects
