#pragma once

#include <unordered_map>
#include <vector>

#include "engine/containers/CentreGrid.h"
#include "engine/physics/Collider.h"

namespace brindlecot {

/// Finds colliders by place. Each lies in the one bucket that holds its centre, so a search looks a little
/// beyond its area; the few that are too large for that are kept apart and always looked at.
class ColliderIndex {
public:
    /// A collider's bounds and layer must not change between the two.
    void Insert(Collider& collider);
    void Erase(Collider& collider);

    /// Visits the colliders on those layers whose bounds reach the area. The visitor changes no collider.
    template <class Visitor>
    void ForEachNear(const Rect& area, LayerMask layers, Visitor visit) const {
        const Rect reach = area.Grown(kRounding);
        const auto search = [&](const Bucket& bucket) {
            for (const Entry& entry : bucket) {
                if ((entry.layer & layers) && Reaches(entry.bounds, reach)) visit(*entry.collider);
            }
        };
        search(oversized);
        kGrid.ForEachNear(buckets, reach, search);
    }

private:
    static constexpr CentreGrid kGrid{.cellSide = 4, .largestSide = 2};
    static constexpr float kRounding = 0.001f;

    struct Entry {
        Rect bounds;
        LayerMask layer;
        Collider* collider;
    };
    using Bucket = std::vector<Entry>;

    static bool Reaches(const Rect& a, const Rect& b) {
        return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
    }

    std::unordered_map<Cell, Bucket> buckets;
    Bucket oversized;
};

}  // namespace brindlecot
