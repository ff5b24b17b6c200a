#pragma once

#include "core/interfaces/BlockInterfaces.h"
#include "engine/scene/Component.h"

namespace brindlecot {

/// Sits on a trigger zone and tells the zone's owner of everything that enters it.
class TriggerInterface final : public Component {
public:
    explicit TriggerInterface(ITriggered& triggered) : triggered(triggered) {}

    void OnContactEnter(Collider& /*own*/, Collider& /*other*/) override { triggered.Triggered(); }

private:
    /// On an ancestor of this object, so it never goes first.
    ITriggered& triggered;
};

}  // namespace brindlecot
