#pragma once

#include "core/ObjectTags.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "ui/tutorial/TutorialManager.h"

namespace brindlecot {

/// Sits on a trigger zone, and shows one tutorial text when the player first walks into it.
class TutorialTrigger final : public Component {
public:
    explicit TutorialTrigger(std::size_t textElementToActivate)
        : textElementToActivate(textElementToActivate) {}

    void OnContactEnter(Collider& /*own*/, Collider& other) override {
        if (other.GetObject().GetTag() != Tags::kPlayer) return;
        TutorialManager::instance->EnableTutorialText(textElementToActivate);
        GetObject().SetActive(false);
    }

private:
    std::size_t textElementToActivate;
};

}  // namespace brindlecot
