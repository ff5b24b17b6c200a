#pragma once

#include <string_view>

namespace brindlecot {

class Animator;

namespace CharacterAnimations {

// States to play.
inline constexpr std::string_view kPlaceItem = "CharacterPlaceItem";
inline constexpr std::string_view kAttack = "CharacterAttackAnimation";
/// Eating and consuming; it goes on until `kStopConsuming` is played.
inline constexpr std::string_view kConsume = "CharacterConsumeAnimation";
inline constexpr std::string_view kStopConsuming = "StopConsuming";
inline constexpr std::string_view kHurt = "Hurt";
/// The figure lies until `kRise` is played.
inline constexpr std::string_view kDie = "Die";
inline constexpr std::string_view kRise = "Rise";

// Flags.
inline constexpr std::string_view kDigging = "isDigging?";
inline constexpr std::string_view kGround = "Ground";
inline constexpr std::string_view kCrouch = "Crouch";
inline constexpr std::string_view kLadder = "Ladder";
inline constexpr std::string_view kWater = "Water";

// Numbers.
inline constexpr std::string_view kSpeed = "Speed";
inline constexpr std::string_view kVerticalSpeed = "vSpeed";

// Events of the clips.
inline constexpr const char* kWalkingStep = "PlayerWalkingSound";
inline constexpr const char* kSneakingStep = "PlayerSneakingSound";

/// Gives the animator every movement of a CharacterRig.
void AddTo(Animator& animator);

}  // namespace CharacterAnimations
}  // namespace brindlecot
