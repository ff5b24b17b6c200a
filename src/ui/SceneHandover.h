#pragma once

#include "core/EventManager.h"
#include "engine/audio/AudioListener.h"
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

}  // namespace brindlecot
