#pragma once

#include "core/interfaces/BlockInterfaces.h"
#include "engine/scene/Component.h"
#include "world/Tile.h"

namespace brindlecot {

/// Sits on a block that something hangs on, and tells that thing when the block goes.
class Anchor final : public Component {
public:
    explicit Anchor(IAnchored& anchoredObject) : anchoredObject(anchoredObject) {}

    /// Silences the anchor: the hanging object has found another support, or is going itself.
    void DisableAnchor();

private:
    void OnDisable() override;

    Handle<IAnchored> anchoredObject;
};

/// What a hanging object keeps of the block it hangs on: the one anchor that reports to it. Hanging on
/// another block, or letting go, silences the old anchor first, so that a block left behind never reports.
class AnchorHold {
public:
    /// Lets go first. Without a block, it hangs on nothing; the result says whether there was one.
    bool HangOn(const Tile* support, IAnchored& hanging);
    void LetGo();

    /// False as soon as the block goes, so that its anchor, which is reporting or gone, is left alone.
    explicit operator bool() const { return anchor && !anchor->IsDestroyed(); }

private:
    Handle<Anchor> anchor;
};

}  // namespace brindlecot
