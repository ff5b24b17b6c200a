#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/math/Cell.h"
#include "engine/math/Rect.h"

namespace brindlecot {

class Renderer;

/// The active renderers by chunk of the world, so that finding those in view costs what is in view.
class RendererIndex {
    struct Entry {
        Rect extent;
        Renderer* renderer;
    };
    using Bucket = std::vector<Entry>;

public:
    /// Where a renderer is filed; kept by the renderer.
    struct Place {
        Bucket* bucket = nullptr;
        std::size_t index = 0;
    };

    /// Files the renderer, or files it anew. Without an extent it is in every view.
    void Put(Renderer& renderer, std::optional<Rect> extent);
    static void Remove(Renderer& renderer);

    /// Replaces `found` by the renderers that may show in the area, in no order.
    void Find(const Rect& area, std::vector<const Renderer*>& found) const;

private:
    std::unordered_map<Cell, Bucket> chunks;
    Bucket oversized;
};

}  // namespace brindlecot
