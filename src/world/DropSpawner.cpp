#include "world/DropSpawner.h"

#include <algorithm>

#include "core/EventManager.h"
#include "world/DropObject.h"

namespace brindlecot {

namespace {

// A drop whose spot is taken by another kind moves up by steps, and may then join its own kind nearby.
constexpr float kStep = 0.1f;
constexpr float kMergeDistance = 2;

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
    DropObjectData* target = find(isAtSpot);
    for (; target && !isSameKind(*target); target = find(isAtSpot)) spot.y += kStep;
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
    for (const DropObjectData& drop : std::exchange(dropObjectToSpawn, {})) {
        DropObject::Create(GetObject(), drop.stack, drop.position, drop.layer);
    }
    EventManager::TriggerEvent(Events::kItemDropped);
}

}  // namespace brindlecot
