#pragma once

#include <string_view>

namespace brindlecot {

/// Blocks are tagged with the name of their material; these are the other tags.
namespace Tags {

inline constexpr std::string_view kDrop = "BaseDropObject";
inline constexpr std::string_view kMob = "MOB";
inline constexpr std::string_view kPlayer = "Player";

}  // namespace Tags

}  // namespace brindlecot
