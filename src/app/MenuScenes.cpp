/*
 * Fills the launch and menu scenes. Both start with the same event bus, listener and message
 * panel, and hand the first two on as a SceneHandover to the screen made last.
 */
#include "app/MenuScenes.h"

#include "save/WorldSaveManager.h"
#include "ui/MessagePanel.h"
#include "ui/launch/MobileServicesInitialiser.h"
#include "ui/launch/PrivacyManager.h"
#include "ui/launch/PrivacyMenuUI.h"
#include "ui/menu/MainMenuUI.h"

namespace brindlecot {
namespace {

SceneHandover AddCommonObjects(Scene& scene) {
    const SceneHandover handover{scene.CreateWith<EventManager>("EventBus"),
                                 scene.CreateWith<AudioListener>("Listener")};
    scene.CreateWith<MessagePanel>("Messages");
    return handover;
}

}  // namespace

void BuildLaunchScene(Scene& scene) {
    const SceneHandover handover = AddCommonObjects(scene);
    scene.CreateWith<PrivacyMenuUI>("LaunchScreen", scene.CreateWith<PrivacyManager>("Privacy"), handover);
}

void BuildMenuScene(Scene& scene) {
    const SceneHandover handover = AddCommonObjects(scene);
    scene.CreateWith<MobileServicesInitialiser>("MobileServices");
    // The callback looks up the menu only when it runs, because MainMenuUI is made after this
    // object; it must not run before then.
    scene.CreateWith<WorldSaveManager>("WorldSaves",
                                       [](int index) { MainMenuUI::instance->StartLoadingScene(index); });
    scene.CreateWith<MainMenuUI>("MainMenu", handover);
}

}  // namespace brindlecot
