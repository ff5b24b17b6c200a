/*
 * Answers rays, casts and overlap tests. A query catches up with waiting changes, walks both
 * indices for colliders near its bounding area, tests those exactly and writes results into the
 * caller's buffer. Rays are casts of a single point, and the forms with one result use a buffer of
 * one.
 */
#include "engine/physics/Physics.h"

namespace brindlecot {
namespace {

/// Further than any world reaches; it keeps the arithmetic of an endless ray finite.
constexpr float kLongestCast = 1e4f;

/// Adds to the sorted first `count` hits; when the buffer is full, the furthest falls out.
void InsertByDistance(std::span<Hit> buffer, std::size_t& count, Hit hit) {
    // `hit` carries whatever was displaced: 2 going into 1, 3, 5 swaps with 3, then 3 with 5, and
    // 5 is appended or, in a full buffer, dropped. Equal distances keep their order of arrival.
    for (Hit& kept : buffer.first(count)) {
        if (hit.distance < kept.distance) std::swap(hit, kept);
    }
    if (count < buffer.size()) buffer[count++] = hit;
}

}  // namespace

template <class Visitor>
void Physics::ForEachCandidate(const Rect& area, QueryFilter filter, Visitor visit) {
    CatchUp();
    for (const ColliderIndex* index : {&still, &moving}) {
        index->ForEachNear(area, filter.layers, [&](Collider& collider) {
            if (filter.triggers || !collider.trigger) visit(collider);
        });
    }
}

std::optional<Hit> Physics::Raycast(Vec2 origin, Vec2 direction, float length, QueryFilter filter) {
    Hit nearest;
    if (RaycastAll(origin, direction, length, filter, {&nearest, 1}).empty()) return std::nullopt;
    return nearest;
}

std::span<Hit> Physics::RaycastAll(Vec2 origin, Vec2 direction, float length, QueryFilter filter,
                                   std::span<Hit> buffer) {
    return Cast(Convex::Point(origin), direction, length, filter, buffer);
}

std::span<Hit> Physics::Cast(const Convex& shape, Vec2 direction, float length, QueryFilter filter,
                             std::span<Hit> buffer) {
    direction = Normalised(direction);
    // Clamped before use, as an endless ray along an axis would multiply infinity by zero and get
    // NaN bounds. A negative length becomes 0.
    length = std::clamp(length, 0.0f, kLongestCast);
    const Rect path = shape.GetBounds().Union(shape.MovedBy(direction * length).GetBounds());

    std::size_t count = 0;
    ForEachCandidate(path, filter, [&](Collider& collider) {
        std::optional<Impact> nearest;
        for (const Convex& piece : collider.shape.GetPieces()) {
            // Later pieces are swept only as far as the best hit so far, so a collider of many
            // pieces gives one hit, its nearest.
            const float reach = nearest ? nearest->distance : length;
            if (const auto impact = Sweep(shape, direction, reach, collider.InWorld(piece))) nearest = impact;
        }
        if (nearest) InsertByDistance(buffer, count, {*nearest, &collider});
    });
    return buffer.first(count);
}

Collider* Physics::Overlap(const Convex& area, QueryFilter filter) {
    Collider* found = nullptr;
    OverlapAll(area, filter, {&found, 1});
    return found;
}

std::span<Collider*> Physics::OverlapAll(const Convex& area, QueryFilter filter,
                                         std::span<Collider*> buffer) {
    std::size_t count = 0;
    ForEachCandidate(area.GetBounds(), filter, [&](Collider& collider) {
        // Once the buffer is full the walk goes on, but the count check spares the exact test.
        // Results come in index order, not by distance.
        if (count < buffer.size() && collider.Touches(area)) buffer[count++] = &collider;
    });
    return buffer.first(count);
}

}  // namespace brindlecot
