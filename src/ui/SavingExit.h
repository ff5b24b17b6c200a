#pragma once

namespace brindlecot {

/// Saves the running world and leaves it for another scene. When the save fails, the player is told and the
/// world goes on as it was.
void SaveAndExitTo(int sceneIndex);

}  // namespace brindlecot
