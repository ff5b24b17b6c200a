#pragma once

#include "engine/widgets/Widget.h"

namespace brindlecot {

class Picture;
struct ItemBase;

/// The held item's picture, its name, and its wear or count. Fingers pass through it.
class HeldItemDisplay final : public Widget {
public:
    HeldItemDisplay();

private:
    void Update(float seconds) override;

    Picture* currentItemImage = nullptr;
    Label* currentItemName = nullptr;
    Label* currentItemText = nullptr;
    const ItemBase* shownItem = nullptr;
};

}  // namespace brindlecot
