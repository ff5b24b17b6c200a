#include "engine/physics/ColliderIndex.h"

namespace brindlecot {

void ColliderIndex::Insert(Collider& collider) {
    const Rect& bounds = collider.bounds;
    Bucket& bucket = IsOversized(bounds) ? oversized : buckets[BucketAt(bounds.Centre())];
    bucket.push_back({bounds, MaskOf(collider.layer), &collider});
    collider.index = this;
}

void ColliderIndex::Erase(Collider& collider) {
    const Cell place = BucketAt(collider.bounds.Centre());
    Bucket& bucket = IsOversized(collider.bounds) ? oversized : buckets.at(place);
    *std::ranges::find(bucket, &collider, &Entry::collider) = bucket.back();
    bucket.pop_back();
    if (bucket.empty() && &bucket != &oversized) buckets.erase(place);
    collider.index = nullptr;
}

}  // namespace brindlecot
