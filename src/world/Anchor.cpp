#include "world/Anchor.h"

#include "world/WorldManager.h"

namespace brindlecot {

void Anchor::DisableAnchor() {
    anchoredObject = {};
    Destroy();
}

void Anchor::OnDisable() {
    if (anchoredObject && !GetWorld().IsShuttingDown()) anchoredObject->AnchorDestroyed(GetObject());
}

}  // namespace brindlecot
