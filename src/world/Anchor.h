#pragma once

#include "core/interfaces/BlockInterfaces.h"
#include "engine/scene/Component.h"

namespace brindlecot {

/// Sits on a block that something hangs on, and tells that thing when the block goes.
class Anchor final : public Component {
public:
    explicit Anchor(IAnchored& anchoredObject) : anchoredObject(anchoredObject) {}

    /// The hanging object has found another support.
    void DisableAnchor();

private:
    void OnDisable() override;

    Handle<IAnchored> anchoredObject;
};

}  // namespace brindlecot
