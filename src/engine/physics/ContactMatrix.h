#pragma once

#include <array>

#include "engine/scene/SceneObject.h"

namespace brindlecot {

/// Which object layers meet which, for solids and triggers alike. At first every layer meets every other.
/// Set it before making the colliders it concerns.
class ContactMatrix {
public:
    static constexpr int kLayerCount = 32;

    ContactMatrix() { partners.fill(kAllLayers); }

    /// No layer meets any other.
    void Clear() { partners.fill(0); }

    /// Lets `layer` meet each of `others`, or stops it from doing so.
    void Set(int layer, LayerMask others, bool meet = true) {
        for (int other = 0; other < kLayerCount; ++other) {
            if (!(others & MaskOf(other))) continue;
            SetOneWay(layer, other, meet);
            SetOneWay(other, layer, meet);
        }
    }

    LayerMask GetPartners(int layer) const { return partners[layer]; }
    bool Meet(int layer, int other) const { return (partners[layer] & MaskOf(other)) != 0; }

private:
    void SetOneWay(int layer, int other, bool meet) {
        partners[layer] = meet ? partners[layer] | MaskOf(other) : partners[layer] & ~MaskOf(other);
    }

    std::array<LayerMask, kLayerCount> partners;
};

}  // namespace brindlecot
