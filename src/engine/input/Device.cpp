#include "engine/input/Device.h"

#include <SDL.h>

namespace brindlecot {
namespace {

constexpr float kVibrationStrength = 0.7f;
constexpr Uint32 kVibrationMilliseconds = 150;

/// The device stays open for as long as the process lives: closing it would cut a buzz short.
SDL_Haptic* OpenVibrator() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return nullptr;
    SDL_Haptic* device = SDL_HapticOpen(0);
    return device && SDL_HapticRumbleInit(device) == 0 ? device : nullptr;
}

}  // namespace

void Vibrate() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    static SDL_Haptic* const vibrator = OpenVibrator();
    if (vibrator) SDL_HapticRumblePlay(vibrator, kVibrationStrength, kVibrationMilliseconds);
}

}  // namespace brindlecot
