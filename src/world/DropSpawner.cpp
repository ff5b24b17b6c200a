#include "world/DropSpawner.h"

#include <algorithm>

#include "core/EventManager.h"
#include "world/DropObject.h"
#include "world/Placement.h"
#include "world/WorldManager.h"

namespace brindlecot {

namespace {

// A drop whose spot is taken by another kind moves up by steps, and may then join its own kind nearby.
constexpr float kStep = 0.1f;
constexpr float kMergeDistance = 2;

bool IsInSolid(Vec2 point, int layer) {
    const Tile* tile = GetWorld().GetTile({Cell::Nearest(point), layer});
    return tile && Placement::IsSolid(*tile);
}

}  // namespace

void DropSpawner::Queue(const ItemAndAmount& stack, Vec2 position, int layer) {
    const auto find = [&](auto matches) -> DropObjectData* {
        const auto found = std::ranges::find_if(dropObjectToSpawn, [&](const DropObjectData& drop) {
            return drop.layer == layer && matches(drop);
        });
        return found == dropObjectToSpawn.end() ? nullptr : &*found;
    };
    const auto isSameKind = [&](const DropObjectData& drop) {
        return drop.stack.Matches(*stack.item, stack.metaData);
    };

    Vec2 spot = position;
    const auto isAtSpot = [&](const DropObjectData& drop) { return drop.position == spot; };
    // Below a ceiling several kinds share a spot, and each must still find its own kind there.
    const auto isOwnKindAtSpot = [&](const DropObjectData& drop) {
        return isAtSpot(drop) && isSameKind(drop);
    };
    DropObjectData* target = find(isOwnKindAtSpot);
    while (!target && find(isAtSpot)) {
        const Vec2 above = spot + Vec2{0, kStep};
        // Drops pass through one another but not through blocks, so below a ceiling they share a spot.
        if (IsInSolid(above, layer)) break;
        spot = above;
        target = find(isOwnKindAtSpot);
    }
    if (!target && spot != position) {
        target = find([&](const DropObjectData& drop) {
            return isSameKind(drop) && Distance(drop.position, spot) < kMergeDistance;
        });
    }

    if (target) {
        target->stack.amount += stack.amount;
    } else {
        dropObjectToSpawn.push_back({stack, spot, layer});
    }
    Request(Call::LateFrame);
}

void DropSpawner::OnLateFrame() {
    Release(Call::LateFrame);
    const std::vector<DropObjectData> drops = std::exchange(dropObjectToSpawn, {});
    for (auto drop = drops.begin(); drop != drops.end(); ++drop) {
        // Drops raised above one another, or sharing a spot below a ceiling, fall to rest together.
        const auto heapPlace = std::count_if(drops.begin(), drop, [&](const DropObjectData& earlier) {
            return earlier.layer == drop->layer && earlier.position.x == drop->position.x;
        });
        DropObject::Create(GetObject(), drop->stack, drop->position, drop->layer,
                           static_cast<int>(heapPlace));
    }
    EventManager::TriggerEvent(Events::kItemDropped);
}

}  // namespace brindlecot
