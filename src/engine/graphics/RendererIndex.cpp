#include "engine/graphics/RendererIndex.h"

#include <algorithm>

#include "engine/graphics/Renderer.h"

namespace brindlecot {
namespace {

constexpr float kChunkSide = 16;
/// A renderer is filed by its centre, so it may reach half this far out of its chunk.
constexpr float kMaxChunkedSide = 8;
constexpr Rect kEverywhere = Rect::Around({}, {1e9f, 1e9f});

Cell ChunkOf(Vec2 point) {
    return Cell::Nearest(point / kChunkSide);
}

bool IsOversized(const Rect& extent) {
    return std::max(extent.w, extent.h) > kMaxChunkedSide;
}

bool ShareABucket(const Rect& a, const Rect& b) {
    return IsOversized(a) ? IsOversized(b) : !IsOversized(b) && ChunkOf(a.Centre()) == ChunkOf(b.Centre());
}

}  // namespace

void RendererIndex::Put(Renderer& renderer, std::optional<Rect> extent) {
    const Rect rect = extent.value_or(kEverywhere);
    // A block that changes its look stays where it is: its entry changes in place.
    if (const auto [held, index] = renderer.place; held && ShareABucket((*held)[index].extent, rect)) {
        (*held)[index].extent = rect;
        return;
    }
    Bucket& bucket = IsOversized(rect) ? oversized : chunks[ChunkOf(rect.Centre())];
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
    const Rect reach = area.Grown(kMaxChunkedSide / 2);
    const Cell first = ChunkOf(reach.Min());
    const Cell last = ChunkOf(reach.Max());
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            if (const auto chunk = chunks.find({x, y}); chunk != chunks.end()) search(chunk->second);
        }
    }
}

}  // namespace brindlecot
