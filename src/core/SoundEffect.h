#pragma once

namespace brindlecot {

/// The numbered sounds that are played at a place in the world.
enum class SoundEffect {
    BlockBroken = 0,
    DoorOpen = 1,
    DoorClose = 2,
    Pickup = 3,
    Splash = 4,
    BlockPlaced = 5,
    ChapterComplete = 6,
    RainCall = 7,
};

}  // namespace brindlecot
