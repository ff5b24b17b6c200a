#pragma once

/// How the game's canvases lie on one another, lowest first. The services' own screens cover them all.
namespace brindlecot::CanvasOrder {

enum : int {
    kWorldNotes,    ///< Notes that hang in the world; the magnifier shows over them.
    kWorldOverlay,  ///< What belongs to the view: the magnifier, the damage flash.
    kHud,
    kInventory,
    kWindow,  ///< Whatever opens over the HUD and the inventory screen.
    kSleepFade,
    kDeathScreen,
    kPause,
    kMenu,  ///< Its loading screen hides a world that is still settling.
    kMessages,
    kScreenShot
};

}  // namespace brindlecot::CanvasOrder
