#pragma once

#include <array>
#include <span>

#include "core/Layers.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/math/Colour.h"

namespace brindlecot {

/// Draws a small marker on every block in view of the layers that are shown, straight from the world's grid.
class LayerMarkers final : public Renderer {
public:
    explicit LayerMarkers(std::span<const Colour, kBlockLayerCount> colours);

    void SetShown(int layerIndex, bool shown) { markers[layerIndex].shown = shown; }

    void Draw(Painter& painter, const View& view) const override;

private:
    struct Marker {
        const Sprite* sprite = nullptr;
        Colour colour;
        bool shown = false;
    };

    std::array<Marker, kBlockLayerCount> markers;
};

}  // namespace brindlecot
