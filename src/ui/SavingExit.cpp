#include "ui/SavingExit.h"

#include "core/EventManager.h"
#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"
#include "save/GameManager.h"

namespace brindlecot {

void SaveAndExitTo(int sceneIndex) {
    SendMessage("Saving and exiting to menu...");
    EventManager::TriggerEvent(Events::kSaveGame);
    // The game manager has told the player why; the world stays open.
    if (!GameManager::instance->IsGameSaved()) return;

    GetEngine().GetClock().SetTimeScale(1);
    EventManager::TriggerEvent(Events::kResetCrafting);
    EventManager::TriggerEvent(Events::kQuitting);
    GetEngine().GetScenes().LoadScene(sceneIndex);
}

}  // namespace brindlecot
