#include "app/App.h"

#include "app/WorldScene.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/text/LocalisationManager.h"
#include "core/Scenes.h"
#include "engine/platform/FramePacer.h"
#include "engine/scene/SceneManager.h"
#include "save/GameManager.h"
#include "ui/MusicManager.h"

namespace brindlecot {

namespace {

void RegisterScenes(SceneManager& scenes) {
    scenes.Register(Scenes::kLaunch, [](Scene& scene) { scene.CreateWith<EventManager>("EventBus"); });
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
    SceneManager& scenes = engine.GetScenes();
    RegisterScenes(scenes);
    CreateLastingManagers(scenes.GetPersistentScene());
    scenes.LoadScene(Scenes::kLaunch);
}

void App::Run() {
    FramePacer pacer;
    while (!engine.IsQuitting()) engine.RunFrame(pacer.WaitForNextFrame());
}

}  // namespace brindlecot
