#pragma once

#include "machines/powered/RecipelessMachine.h"
#include "world/CellWatch.h"
#include "world/Facing.h"

namespace brindlecot {

/// A machine that works on the one cell it faces. It is placed facing the player and turned with the
/// wrench. Its sprite shows the facing, so it has no running look.
class FacingMachine : public RecipelessMachine {
public:
    bool Interact(const ItemBase& item, float metaData) final;

    /// Beyond the front or back layer there is no such site, and so no work.
    Site GetTarget() const { return facing.GetTarget(GetSite()); }

protected:
    /// `wakingChange` is what, happening to the target, may give the machine work.
    explicit FacingMachine(CellEvent::Suffix wakingChange) : wakingChange(wakingChange) {}

    void SetUp() override;

private:
    /// An edit of the slots begins the cycle anew.
    bool CanGoOn() const final { return false; }
    void StartProcessing() final {}
    void StopProcessing() final {}

    void SetFacingDirection();

    Facing facing;
    CellWatch targetWatch;
    CellEvent::Suffix wakingChange;
};

}  // namespace brindlecot
