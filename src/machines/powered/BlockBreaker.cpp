#include "machines/powered/BlockBreaker.h"

#include <algorithm>

#include "core/ItemIds.h"
#include "world/WorldManager.h"

namespace brindlecot {
namespace {

bool Touches(Site site, int itemID) {
    return std::ranges::any_of(kFlatSides, [=](FacingDirect side) {
        const Tile* neighbour = GetWorld().GetTile(site.Toward(side));
        return neighbour && neighbour->block->itemID == itemID;
    });
}

bool IsGeneratedStone(Site site, const BlockBase& block) {
    return block.itemID == ItemIds::kStone && Touches(site, ItemIds::kWaterBlock) && Touches(site, ItemIds::kLavaBlock);
}

}  // namespace

bool BlockBreaker::OutputItems() {
    const BlockBase* block = FindBlockToBreak();
    if (!block) return true;
    if (isOutputFull(UnitOf(*block))) return false;
    if (IsGeneratedStone(GetTarget(), *block)) {
        Track("Cobble Generated");
    } else {
        GetWorld().RemoveTile(GetTarget());
    }
    AddItemToOutPut(UnitOf(*block));
    return true;
}

const BlockBase* BlockBreaker::FindBlockToBreak() const {
    const Tile* tile = GetWorld().GetTile(GetTarget());
    return tile && !tile->IsFluid() && Accepts(*tile->block) ? tile->block : nullptr;
}

}  // namespace brindlecot
