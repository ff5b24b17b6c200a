/*
 * Swaps scenes in a coroutine that asks the step function once a frame and unloads the old scene
 * last.
 */
#include "ui/SceneHandover.h"

#include "engine/Engine.h"

namespace brindlecot {

Routine ReplaceScene(Scene& leaving, int index, SceneHandover handover,
                     std::function<LoadStep(const SceneLoad&)> step) {
    SceneManager& scenes = GetEngine().GetScenes();
    const auto load = scenes.LoadSceneAdditive(index);
    load->allowActivation = false;
    for (LoadStep next = step(*load); next != LoadStep::Arrived; next = step(*load)) {
        // Does nothing until the load is held, so the step must keep answering HandOver until
        // then.
        if (next == LoadStep::HandOver) handover.ActivateWhenHeld(*load);
        co_await Wait::NextFrame();
    }
    scenes.UnloadScene(leaving);
}

}  // namespace brindlecot
