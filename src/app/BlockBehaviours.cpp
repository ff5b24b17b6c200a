#include "app/BlockBehaviours.h"

#include "core/ItemIds.h"
#include "world/LightBlock.h"

namespace brindlecot {

namespace {

using namespace ItemIds;

template <class T>
constexpr BlockBehaviour kAtOnce = BlockBehaviour::Of<T>(BlockBehaviour::Timing::AtOnce);

template <class T>
constexpr BlockBehaviour kDelayed = BlockBehaviour::Of<T>(BlockBehaviour::Timing::Delayed);

BlockBehaviour Decoration(const BlockBase& block) {
    const int id = block.itemID;

    if (id == kGlowLamp) return kAtOnce<LightBlock>;
    return {};
}

BlockBehaviour Machine([[maybe_unused]] const BlockBase& block) {
    // Storage and crafting

    // Power

    // Machines
    return {};
}

BlockBehaviour Pipe([[maybe_unused]] const BlockBase& block) {
    // Liquids

    // Items
    return {};
}

}  // namespace

BlockBehaviour BehaviourOf(const BlockBase& block) {
    switch (block.itemType) {
        case ItemTypes::DECORATIVE: return Decoration(block);
        case ItemTypes::MACHINES: return Machine(block);
        case ItemTypes::PIPES: return Pipe(block);
        default: return {};
    }
}

}  // namespace brindlecot
