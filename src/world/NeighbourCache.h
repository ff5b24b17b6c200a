#pragma once

#include <algorithm>
#include <array>

#include "world/WorldManager.h"

namespace brindlecot {

/// The neighbours of a block that are of one class or interface, looked up again only after one has arrived.
/// It spares a ticking block six searches of the grid.
template <class T>
class NeighbourCache {
public:
    /// In the order of kAllSides; null where there is no such neighbour.
    using Neighbours = std::array<Handle<T>, kAllSides.size()>;

    const Neighbours& Get(const BlockComponent& owner) {
        if (std::exchange(version, owner.GetNeighbourhoodVersion()) != owner.GetNeighbourhoodVersion()) {
            for (std::size_t i = 0; i < kAllSides.size(); ++i) {
                neighbours[i] = GetWorld().FindBehaviour<T>(owner.GetSite().Toward(kAllSides[i]));
            }
        }
        return neighbours;
    }

    /// Asks memory for the neighbours found last, ahead of a timer that reads them.
    void FetchAhead() const {
        for (const Handle<T>& neighbour : neighbours) neighbour.FetchAhead();
    }

    /// Null for NULL_ too.
    T* At(const BlockComponent& owner, FacingDirect side) {
        const auto index = static_cast<std::size_t>(std::ranges::find(kAllSides, side) - kAllSides.begin());
        return index < kAllSides.size() ? Get(owner)[index].Get() : nullptr;
    }

private:
    Neighbours neighbours;
    std::uint32_t version = 0;
};

}  // namespace brindlecot
