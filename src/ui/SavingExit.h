#pragma once

namespace brindlecot {

/// Saves the running world; false when that failed, and the game manager has told the player why.
bool SaveWorld();

/// Saves the running world and leaves it for another scene. When the save fails, the player is told and the
/// world goes on as it was.
void SaveAndExitTo(int sceneIndex);

/// Saves the running world and quits the app, which saves once more on its way out. When the first save
/// fails, the player is told and the world goes on as it was.
void SaveAndQuit();

}  // namespace brindlecot
