#include "engine/graphics/RendererIndex.h"

#include "engine/containers/CentreGrid.h"
#include "engine/graphics/Renderer.h"

namespace brindlecot {
namespace {

/// A renderer is filed by its centre, so one no larger than 8 reaches at most 4 out of its chunk.
constexpr CentreGrid kGrid{.cellSide = 16, .largestSide = 8};
constexpr Rect kEverywhere = Rect::Around({}, {1e9f, 1e9f});

bool ShareABucket(const Rect& a, const Rect& b) {
    if (kGrid.IsOversized(a)) return kGrid.IsOversized(b);
    return !kGrid.IsOversized(b) && kGrid.CellOf(a.Centre()) == kGrid.CellOf(b.Centre());
}

}  // namespace

void RendererIndex::Put(Renderer& renderer, std::optional<Rect> extent) {
    const Rect rect = extent.value_or(kEverywhere);
    // A block that changes its look stays where it is: its entry changes in place.
    if (const auto [held, index] = renderer.place; held && ShareABucket((*held)[index].extent, rect)) {
        (*held)[index].extent = rect;
        return;
    }
    Bucket& bucket = kGrid.IsOversized(rect) ? oversized : chunks[kGrid.CellOf(rect.Centre())];
    Remove(renderer);
    renderer.place = {&bucket, bucket.size()};
    bucket.push_back({rect, &renderer});
}

void RendererIndex::Remove(Renderer& renderer) {
    const auto [bucket, index] = renderer.place;
    if (!bucket) return;
    bucket->back().renderer->place.index = index;
    (*bucket)[index] = bucket->back();
    bucket->pop_back();
    renderer.place = {};
}

void RendererIndex::Find(const Rect& area, std::vector<const Renderer*>& found) const {
    const auto search = [&](const Bucket& bucket) {
        for (const Entry& entry : bucket) {
            if (entry.extent.Overlaps(area)) found.push_back(entry.renderer);
        }
    };
    found.clear();
    search(oversized);
    kGrid.ForEachNear(chunks, area, search);
}

}  // namespace brindlecot
