#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/scene/Scene.h"

namespace brindlecot {

class Dispatcher;

/// A scene on its way in.
struct SceneLoad {
    /// Where `progress` rests while `allowActivation` is off.
    static constexpr float kHeldProgress = 0.9f;

    float progress = 0;
    bool allowActivation = true;
    bool done = false;
};

/// Owns the loaded scenes. Loading and unloading are asked for at any time and happen between frames:
/// every object of a new scene is created, then OnSceneLoaded is delivered, then first frames begin.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    explicit SceneManager(Dispatcher& dispatcher) : dispatcher(dispatcher) {}

    void Register(int index, Builder builder);

    /// Replaces every loaded scene, and drops the loads under way.
    void LoadScene(int index);

    /// Loads beside the loaded scenes.
    std::shared_ptr<SceneLoad> LoadSceneAdditive(int index);

    void UnloadScene(Scene& scene);

    /// The oldest loaded scene, or null before the first load.
    Scene* GetActiveScene() const { return scenes.empty() ? nullptr : scenes.front().get(); }

    /// Holds the objects that are kept across loads; its index is -1.
    Scene& GetPersistentScene() { return persistent; }

    /// Carries out the unloads and loads that are due.
    void BeginFrame();
    void FreeDestroyed();
    void UnloadEverything();

private:
    friend class Component;
    friend class SceneObject;

    struct PendingLoad {
        int index;
        std::shared_ptr<SceneLoad> status;
    };

    void FreeAtEndOfFrame(SceneObject::Children& siblings, SceneObject::Children::iterator object);
    void SweepAtEndOfFrame(SceneObject& object);
    void UnloadNow(Scene& scene);
    void Advance(const PendingLoad& load);

    Dispatcher& dispatcher;
    std::map<int, Builder> builders;
    Scene persistent{-1};
    std::vector<std::unique_ptr<Scene>> scenes;
    std::vector<PendingLoad> loads;
    std::vector<Scene*> unloads;
    SceneObject::Children destroyedObjects;
    std::vector<Handle<SceneObject>> objectsToSweep;
    std::vector<Handle<SceneObject>> spareSweep;  ///< Empty; kept for its memory.
};

}  // namespace brindlecot
