/*
 * Looks for cover by casting a ray straight up from the cell above the site to the top of the lit
 * area and testing the blocks it hits in turn.
 */
#include "environment/Roof.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "environment/LightController.h"

namespace brindlecot {

std::optional<Site> FindRoof(Site site, Roof kind, std::size_t mostBlocks) {
    const LightController& light = *LightController::instance;
    const Cell above = site.cell.Above();
    // A site in the top row or higher gets length 0, not a negative one.
    const auto height = static_cast<float>(std::max(light.GetBounds().top - above.y, 0));

    std::array<Hit, kMostRoofsLookedThrough> buffer;
    // The buffer caps the search, however large mostBlocks is.
    const auto room = std::span(buffer).first(std::min(mostBlocks, buffer.size()));
    for (const Hit& hit : GetEngine().GetPhysics().RaycastAll(
             above.Centre(), {0, 1}, height, QueryFilter::Solids(MaskOf(site.layer)), room)) {
        const Site block{Cell::Nearest(hit.collider->GetObject().GetPosition()), site.layer};
        if (kind == Roof::Any || light.BlocksLight(block)) return block;
    }
    return std::nullopt;
}

}  // namespace brindlecot
