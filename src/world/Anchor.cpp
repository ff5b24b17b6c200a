/*
 * Ties a hanging object to its support through a component on the support's block, which reports
 * when it is disabled.
 */
#include "world/Anchor.h"

#include "engine/scene/SceneObject.h"
#include "world/WorldManager.h"

namespace brindlecot {

void Anchor::DisableAnchor() {
    // Cleared before Destroy, so that an OnDisable that follows finds nobody to tell.
    anchoredObject = {};
    Destroy();
}

void Anchor::OnDisable() {
    if (anchoredObject && !GetWorld().IsShuttingDown()) anchoredObject->AnchorDestroyed(GetObject());
}

bool AnchorHold::HangOn(const Tile* support, IAnchored& hanging) {
    LetGo();
    if (support) anchor = support->object->AddComponent<Anchor>(hanging);
    return support != nullptr;
}

void AnchorHold::LetGo() {
    if (*this) anchor->DisableAnchor();
    anchor = {};
}

}  // namespace brindlecot
