#pragma once

#include <vector>

#include "core/definitions/ItemAndAmount.h"
#include "engine/scene/Component.h"

namespace brindlecot {

/// Turns the drops of one frame into objects, late in that frame. Drops of one kind at one spot are merged,
/// so that a chest spills a few objects and not hundreds.
class DropSpawner final : public Component {
public:
    void Queue(const ItemAndAmount& stack, Vec2 position, int layer);

private:
    struct DropObjectData {
        ItemAndAmount stack;
        Vec2 position;
        int layer;
    };

    void OnLateFrame() override;

    std::vector<DropObjectData> dropObjectToSpawn;
};

}  // namespace brindlecot
