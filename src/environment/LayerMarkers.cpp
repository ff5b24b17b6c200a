/*
 * Draws a marker sprite on the tiles of the shown layers, reading the world's grid afresh at each
 * draw and keeping no list of its own. `Draw` picks the layers and `ForEachTileIn` finds their
 * tiles in view.
 */
#include "environment/LayerMarkers.h"

#include "engine/graphics/Atlas.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/View.h"
#include "world/WorldManager.h"

namespace brindlecot {
namespace {

/// Goes through the area's cells or through the layer's tiles, whichever are fewer.
template <class Visit>
void ForEachTileIn(const Rect& area, const WorldManager::Layer& tiles, Visit visit) {
    // With 300 tiles and an area of 40 by 25, the 300 tiles are checked rather than 1000 cells.
    if (static_cast<float>(tiles.size()) < area.w * area.h) {
        for (const auto& [cell, tile] : tiles) {
            if (area.Contains(cell.Centre())) visit(cell);
        }
        return;
    }
    const Cell first = Cell::Nearest(area.Min());
    const Cell last = Cell::Nearest(area.Max());
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            if (tiles.Find({x, y})) visit(Cell{x, y});
        }
    }
}

}  // namespace

LayerMarkers::LayerMarkers(std::span<const Colour, kBlockLayerCount> colours) {
    SetSortingLayer(SortingLayer::FrontEffects);
    for (int index = 0; index < kBlockLayerCount; ++index) {
        markers[index] = {Atlas::Get(fmt::format("fx_layer_{}", index)), colours[index]};
    }
}

void LayerMarkers::Draw(Painter& painter, const View& view) const {
    // Goes from back to front, so the markers of nearer layers cover those behind.
    for (int layer = kBackLayer; layer >= kFrontLayer; --layer) {
        const Marker& marker = markers[LayerIndex(layer)];
        if (!marker.shown) continue;
        const Sprite& sprite = *marker.sprite;
        // Grown by a cell so that a marker centred just outside the view still shows the part that
        // reaches in.
        ForEachTileIn(view.GetWorldRect().Grown(1), GetWorld().GetLayer(layer), [&](Cell cell) {
            // A pivot in the middle of the sprite cancels out and leaves the cell's centre.
            const Vec2 centre = view.ToPixels(cell.Centre() - sprite.pivot + sprite.size / 2);
            painter.DrawSprite(sprite, Rect::Around(centre, sprite.size * view.pixelsPerCell), marker.colour);
        });
    }
}

}  // namespace brindlecot
