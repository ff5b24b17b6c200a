#pragma once

#include "core/Site.h"

namespace brindlecot {

/// Questions about the water and lava that stand in the grid.
namespace Fluids {

/// The liquid at the site, still or flowing; NONE for anything else.
LiquidType IsLiquidBlock(Site site);

/// The same for a source only. Where nothing flows, every fluid is a source.
LiquidType IsSourceBlock(Site site);

/// Stone with both water and lava beside it, which gives its drop without going away.
bool IsGeneratedStone(Site site);

}  // namespace Fluids

}  // namespace brindlecot
