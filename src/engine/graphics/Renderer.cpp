/*
 * Keeps a renderer filed in the stage's index while it is active and builds the key that orders
 * drawing.
 */
#include "engine/graphics/Renderer.h"

#include <limits>

#include "engine/graphics/Stage.h"

namespace brindlecot {

void Renderer::SetSorting(SortingLayer layer, int order) {
    SetSortingLayer(layer);
    SetSortingOrder(order);
}

std::uint64_t Renderer::GetSortKey() const {
    // Shifted to start at 0, so that negative orders sort below positive ones: -1 becomes 32767
    // and 0 becomes 32768.
    const auto order = static_cast<std::uint64_t>(sortingOrder - std::numeric_limits<std::int16_t>::min());
    return static_cast<std::uint64_t>(sortingLayer) << 48 | order << 32 | serial;
}

void Renderer::RefreshExtent() {
    if (IsActive()) GetStage().GetIndex().Put(*this, GetExtent());
}

void Renderer::OnEnable() {
    if (serial == 0) serial = GetStage().TakeSerial();
    RefreshExtent();
}

void Renderer::OnDisable() {
    RendererIndex::Remove(*this);
}

}  // namespace brindlecot
