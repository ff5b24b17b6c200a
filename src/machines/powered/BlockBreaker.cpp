/*
 * Moves the block in the target cell to the outputs, checking for room before the world is
 * changed.
 */
#include "machines/powered/BlockBreaker.h"

#include "machines/MachineWindow.h"
#include "world/Placement.h"
#include "world/WorldManager.h"

namespace brindlecot {
bool BlockBreaker::OutputItems() {
    const BlockBase* block = FindBlockToBreak();
    // The block may have gone while the cycle ran; the cycle then ends with nothing gained.
    if (!block) return true;
    if (isOutputFull(UnitOf(*block))) return false;
    Placement::Break(GetTarget());
    AddItemToOutPut(UnitOf(*block));
    return true;
}

void BlockBreaker::BuildWindow(BlockWindow& window) {
    MachineWindow::Build(window, *this);
}

const BlockBase* BlockBreaker::FindBlockToBreak() const {
    const Tile* tile = GetWorld().GetTile(GetTarget());
    return tile && !tile->IsFluid() && Accepts(*tile->block) ? tile->block : nullptr;
}

}  // namespace brindlecot
