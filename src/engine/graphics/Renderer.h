#pragma once

#include <cstdint>
#include <optional>

#include "engine/graphics/RendererIndex.h"
#include "engine/scene/Component.h"

namespace brindlecot {

class Painter;
struct View;

/// Later layers cover earlier ones, whatever the orders within them.
enum class SortingLayer : std::uint8_t { Background, Default, Character, Foreground, FrontEffects };

/// A component that cameras draw while it is active: by sorting layer, then by rising order, then oldest
/// first.
class Renderer : public Component {
public:
    void SetSortingLayer(SortingLayer layer) { sortingLayer = layer; }
    void SetSortingOrder(int order) { sortingOrder = static_cast<std::int16_t>(order); }
    void SetSorting(SortingLayer layer, int order);

    /// Rises in the order of drawing.
    std::uint64_t GetSortKey() const;

    virtual void Draw(Painter& painter, const View& view) const = 0;

protected:
    /// A world rectangle outside which nothing is drawn; without one, every camera draws the renderer.
    virtual std::optional<Rect> GetExtent() const { return std::nullopt; }
    /// To be called when the extent changes for a reason other than the object moving.
    void RefreshExtent();

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override { RefreshExtent(); }

private:
    friend class RendererIndex;

    RendererIndex::Place place;
    std::uint32_t serial = 0;
    std::int16_t sortingOrder = 0;
    SortingLayer sortingLayer = SortingLayer::Default;
};

}  // namespace brindlecot
