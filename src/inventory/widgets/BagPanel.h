#pragma once

#include "engine/widgets/Panel.h"

namespace brindlecot {

class PlayerInventory;
class StackManager;

/// The bag's slots, with the splitter beneath them.
class BagPanel final : public Panel {
public:
    static constexpr Vec2 kSize{490, 426};

    BagPanel(PlayerInventory& player, StackManager& splitter);

private:
    void AddSplitter(PlayerInventory& player, StackManager& splitter);
};

}  // namespace brindlecot
