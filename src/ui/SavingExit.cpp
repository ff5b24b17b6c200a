/*
 * Raises the save event and lets the flag read straight after it decide whether the world may be
 * left.
 */
#include "ui/SavingExit.h"

#include "core/EventManager.h"
#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"
#include "save/GameManager.h"

namespace brindlecot {

bool SaveWorld() {
    EventManager::TriggerEvent(Events::kSaveGame);
    return GameManager::instance->IsGameSaved();
}

void SaveAndExitTo(int sceneIndex) {
    SendMessage("Saving and exiting to menu...");
    if (!SaveWorld()) return;

    // Waits for the save check, so a failed save leaves the time scale alone.
    GetEngine().GetClock().SetTimeScale(1);
    EventManager::TriggerEvent(Events::kResetCrafting);
    EventManager::TriggerEvent(Events::kQuitting);
    GetEngine().GetScenes().LoadScene(sceneIndex);
}

void SaveAndQuit() {
    if (SaveWorld()) GetEngine().Quit();
}

}  // namespace brindlecot
