#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/containers/Drain.h"
#include "engine/scene/Dispatcher.h"

namespace brindlecot {

void SceneManager::Register(int index, Builder builder) {
    builders[index] = std::move(builder);
}

void SceneManager::LoadScene(int index) {
    for (const auto& scene : scenes) UnloadScene(*scene);
    loads.clear();
    LoadSceneAdditive(index)->progress = SceneLoad::kHeldProgress;
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAdditive(int index) {
    loads.push_back({index, std::make_shared<SceneLoad>()});
    return loads.back().status;
}

void SceneManager::UnloadScene(Scene& scene) {
    if (std::ranges::find(unloads, &scene) == unloads.end()) unloads.push_back(&scene);
}

void SceneManager::BeginFrame() {
    while (!unloads.empty()) UnloadNow(*unloads.back());

    // A copy: a scene may ask for another while it is built. If it asks to replace every scene, the loads it
    // dropped must not go on, as they would come in after the unloads were chosen and so outlive the swap.
    for (const PendingLoad& load : std::vector(loads)) {
        if (std::ranges::find(loads, load.status, &PendingLoad::status) != loads.end()) Advance(load);
    }
    std::erase_if(loads, [](const PendingLoad& load) { return load.status->done; });
}

// Objects marked while the list is walked wait for the next sweep.
void SceneManager::FreeDestroyed() {
    Drain(objectsToSweep, spareSweep, [](const Handle<SceneObject>& object) {
        if (object) object->FreeDestroyedComponents();
    });
    destroyedObjects.clear();
}

void SceneManager::UnloadEverything() {
    while (!scenes.empty()) UnloadNow(*scenes.back());
    persistent.GetRoot().Destroy();
    FreeDestroyed();
}

void SceneManager::FreeAtEndOfFrame(SceneObject::Children& siblings, SceneObject::Children::iterator object) {
    destroyedObjects.splice(destroyedObjects.end(), siblings, object);
}

void SceneManager::SweepAtEndOfFrame(SceneObject& object) {
    objectsToSweep.emplace_back(object);
}

void SceneManager::UnloadNow(Scene& scene) {
    scene.GetRoot().Destroy();
    FreeDestroyed();
    std::erase(unloads, &scene);
    std::erase_if(scenes, [&scene](const auto& loaded) { return loaded.get() == &scene; });
}

void SceneManager::Advance(const PendingLoad& load) {
    SceneLoad& status = *load.status;
    const bool ready = std::exchange(status.progress, SceneLoad::kHeldProgress) == SceneLoad::kHeldProgress;
    if (!ready || !status.allowActivation) return;

    Scene& scene = *scenes.emplace_back(std::make_unique<Scene>(load.index));
    builders.at(load.index)(scene);
    status.progress = 1;
    status.done = true;
    dispatcher.SceneLoaded(scene);
}

}  // namespace brindlecot
