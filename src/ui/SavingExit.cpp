#include "ui/SavingExit.h"

#include "core/EventManager.h"
#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"
#include "save/GameManager.h"

namespace brindlecot {

namespace {

/// When the save fails, the game manager tells the player why.
bool Save() {
    EventManager::TriggerEvent(Events::kSaveGame);
    return GameManager::instance->IsGameSaved();
}

}  // namespace

void SaveAndExitTo(int sceneIndex) {
    SendMessage("Saving and exiting to menu...");
    if (!Save()) return;

    GetEngine().GetClock().SetTimeScale(1);
    EventManager::TriggerEvent(Events::kResetCrafting);
    EventManager::TriggerEvent(Events::kQuitting);
    GetEngine().GetScenes().LoadScene(sceneIndex);
}

void SaveAndQuit() {
    if (Save()) GetEngine().Quit();
}

}  // namespace brindlecot
