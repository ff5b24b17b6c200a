#pragma once

#include "engine/scene/SceneObject.h"
#include "world/BlockComponent.h"

namespace brindlecot {

/// How the blocks of one item get their behaviour.
struct BlockBehaviour {
    enum class Timing { AtOnce, Delayed };

    template <class T>
    static constexpr BlockBehaviour Of(Timing timing) {
        return {[](SceneObject& tile) -> BlockComponent& { return tile.AddComponent<T>(); }, timing};
    }

    /// Null for a block without behaviour.
    BlockComponent& (*add)(SceneObject& tile) = nullptr;
    Timing timing = Timing::AtOnce;
};

/// The table from item to behaviour, which only the app can know.
using BlockBehaviourTable = BlockBehaviour (*)(const BlockBase& block);

}  // namespace brindlecot
