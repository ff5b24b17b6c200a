#pragma once

#include <functional>

#include "inventory/widgets/ItemCell.h"

namespace brindlecot {

/// A recipe, an ingredient, a creative item or a reward, which is picked as soon as a finger lands on it.
class PickCell : public ItemCell {
public:
    PickCell(std::string id, std::function<void(ItemCell&)> onPick)
        : ItemCell(std::move(id)), onPick(std::move(onPick)) {}

private:
    bool OnPress(const PointerEvent& event) override {
        onPick(*this);
        return ItemCell::OnPress(event);
    }

    std::function<void(ItemCell&)> onPick;
};

}  // namespace brindlecot
