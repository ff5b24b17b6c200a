#pragma once

/// The indices under which the scenes are registered.
namespace brindlecot::Scenes {

inline constexpr int kLaunch = 0;
inline constexpr int kMenu = 1;
inline constexpr int kSurvival = 2;
inline constexpr int kCreative = 3;
inline constexpr int kTutorial = 4;

}  // namespace brindlecot::Scenes
