/*
 * Files colliders in grid buckets by the centre of their bounds, with oversized ones in a bucket
 * of their own. Erase finds the bucket from the bounds again, so these must not change between
 * Insert and Erase.
 */
#include "engine/physics/ColliderIndex.h"

namespace brindlecot {

void ColliderIndex::Insert(Collider& collider) {
    const Rect& bounds = collider.bounds;
    Bucket& bucket = kGrid.IsOversized(bounds) ? oversized : buckets[kGrid.CellOf(bounds.Centre())];
    bucket.push_back({bounds, MaskOf(collider.layer), &collider});
    collider.index = this;
}

void ColliderIndex::Erase(Collider& collider) {
    const Cell place = kGrid.CellOf(collider.bounds.Centre());
    Bucket& bucket = kGrid.IsOversized(collider.bounds) ? oversized : buckets.at(place);
    *std::ranges::find(bucket, &collider, &Entry::collider) = bucket.back();
    // The last entry has filled the gap, which avoids shifting the rest; order within a bucket is
    // not kept.
    bucket.pop_back();
    // Dropping empty buckets keeps the map from growing with every cell ever visited.
    if (bucket.empty() && &bucket != &oversized) buckets.erase(place);
    collider.index = nullptr;
}

}  // namespace brindlecot
