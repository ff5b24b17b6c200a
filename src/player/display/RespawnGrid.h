#pragma once

#include <optional>

#include "core/definitions/ItemAndAmount.h"
#include "engine/scene/Singleton.h"
#include "engine/widgets/GridLayout.h"

namespace brindlecot {

/// Draws the stack that a death costs when it does not cost everything, and shows the others.
class RespawnGrid final : public GridLayout, public Singleton<RespawnGrid> {
public:
    static constexpr int kColumns = 11;
    static constexpr float kSlotSide = 64;

    RespawnGrid() : GridLayout(kColumns, {kSlotSide, kSlotSide}), Singleton(this) {}

    /// Draws afresh from the bag and the toolbar. A player with a single stack keeps it.
    void PlayerDied();

    const std::optional<ItemAndAmount>& GetItemToRemove() const { return itemToRemove; }
    /// Whether the player has a stack to keep, should the death cost only one.
    bool KeepsAny() const { return !GetChildren().empty(); }

private:
    void AddItem(const ItemAndAmount& stack);

    std::optional<ItemAndAmount> itemToRemove;
};

}  // namespace brindlecot
