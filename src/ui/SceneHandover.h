#pragma once

#include <cstdint>
#include <functional>

#include "core/EventManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneManager.h"

namespace brindlecot {

/// What a scene gives up to one that loads beside it, so that there is only ever one bus and one listener.
struct SceneHandover {
    /// Lets the load go on once it is being held.
    void ActivateWhenHeld(SceneLoad& load) const {
        if (load.progress != SceneLoad::kHeldProgress) return;
        if (eventManager) eventManager->GetObject().Destroy();
        if (audioListener) audioListener->SetEnabled(false);
        load.allowActivation = true;
    }

    Handle<EventManager> eventManager;
    Handle<AudioListener> audioListener;
};

/// What the scene on its way out makes of a load, once a frame.
enum class LoadStep : std::uint8_t {
    Hold,      ///< Keep the new scene waiting at the held progress.
    HandOver,  ///< Let the new scene in once it is held.
    Arrived,   ///< The new scene has taken over: the old one may go.
};

/// Loads scene `index` beside `leaving`, asks `step` each frame what to do, and unloads `leaving` once
/// the answer is `Arrived`.
Routine ReplaceScene(Scene& leaving, int index, SceneHandover handover,
                     std::function<LoadStep(const SceneLoad&)> step);

}  // namespace brindlecot
