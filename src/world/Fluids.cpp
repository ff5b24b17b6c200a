/*
 * Reads the tile grid to tell which liquid stands at a site, and leaves the source question to the
 * linked liquid flow when there is one. The stone test builds on the first of these.
 */
#include "world/Fluids.h"

#include <algorithm>

#include "core/ItemIds.h"
#include "world/WorldManager.h"

namespace brindlecot {

LiquidType Fluids::IsLiquidBlock(Site site) {
    const Tile* tile = GetWorld().GetTile(site);
    if (!tile || !tile->IsFluid()) return LiquidType::NONE;
    // Lava is told by its item ID; any other fluid block counts as water.
    return tile->block->itemID == ItemIds::kLavaBlock ? LiquidType::LAVA : LiquidType::WATER;
}

LiquidType Fluids::IsSourceBlock(Site site) {
    const Handle<ILiquidFlow>& flow = GetWorld().links.liquids;
    return flow ? flow->IsSourceBlock(site) : IsLiquidBlock(site);
}

bool Fluids::IsGeneratedStone(Site site) {
    const auto touches = [site](LiquidType liquid) {
        return std::ranges::any_of(
            kFlatSides, [=](FacingDirect side) { return IsLiquidBlock(site.Toward(side)) == liquid; });
    };
    const Tile* tile = GetWorld().GetTile(site);
    return tile && tile->block->itemID == ItemIds::kStone && touches(LiquidType::WATER) &&
           touches(LiquidType::LAVA);
}

}  // namespace brindlecot
