#include "app/App.h"

#include "app/MenuScenes.h"
#include "app/ServiceListings.h"
#include "app/WorldScene.h"
#include "core/DataManager.h"
#include "core/Scenes.h"
#include "core/text/LocalisationManager.h"
#include "engine/input/DeviceEvents.h"
#include "engine/platform/FramePacer.h"
#include "engine/scene/SceneManager.h"
#include "save/GameManager.h"
#include "ui/MusicManager.h"

namespace brindlecot {

namespace {

void RegisterScenes(SceneManager& scenes) {
    scenes.Register(Scenes::kLaunch, BuildLaunchScene);
    scenes.Register(Scenes::kMenu, BuildMenuScene);
    for (int index : {Scenes::kSurvival, Scenes::kCreative, Scenes::kTutorial})
        scenes.Register(index, BuildWorldScene);
}

void CreateLastingManagers(Scene& scene) {
    LocalisationManager::Get();
    scene.CreateWith<GameManager>("GameManager");
    scene.CreateWith<MusicManager>("Music");
}

}  // namespace

App::App(EngineConfig config) : engine(std::move(config)) {
    GetData();  // Broken definitions stop the game here, and not in the middle of a world.
    RegisterListings(services.GetGameService());
    SceneManager& scenes = engine.GetScenes();
    RegisterScenes(scenes);
    CreateLastingManagers(scenes.GetPersistentScene());
    scenes.LoadScene(Scenes::kLaunch);
}

// Away, the world stands still, as an app put aside on a phone does.
void App::Run() {
    FramePacer pacer;
    while (!engine.IsQuitting()) {
        if (engine.IsSuspended()) {
            WaitForDeviceEvent();
            continue;
        }
        engine.RunFrame(pacer.WaitForNextFrame());
    }
}

}  // namespace brindlecot
