#pragma once

namespace brindlecot {

/// The world's short sounds, by their numbers.
enum class SoundEffect {
    BlockBroken,
    DoorOpen,
    DoorClose,
    Pickup,
    Splash,
    BlockPlaced,
    ChapterComplete,
    RainCall,
    /// Not an effect, but how many there are.
    Count
};

}  // namespace brindlecot
