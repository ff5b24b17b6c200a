#pragma once

#include <optional>

#include "core/definitions/ItemAndAmount.h"
#include "engine/widgets/Widget.h"

namespace brindlecot {

class Picture;

/// The held item's picture, its name, and its wear or count. Fingers pass through it.
class HeldItemDisplay final : public Widget {
public:
    HeldItemDisplay();

private:
    void Update(float seconds) override;

    Picture* currentItemImage = nullptr;
    Label* currentItemName = nullptr;
    Label* currentItemText = nullptr;
    /// What the labels show, which they change only when it changes.
    std::optional<ItemAndAmount> shownHeld;
};

}  // namespace brindlecot
