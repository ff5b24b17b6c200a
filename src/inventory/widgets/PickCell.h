#pragma once

#include <functional>

#include "inventory/widgets/ItemCell.h"

namespace brindlecot {

/// A recipe, a creative item or an ingredient, which is picked as soon as a finger lands on it.
class PickCell final : public ItemCell {
public:
    PickCell(std::string id, std::function<void()> onPick)
        : ItemCell(std::move(id)), onPick(std::move(onPick)) {}

private:
    bool OnPress(const PointerEvent& event) override {
        onPick();
        return ItemCell::OnPress(event);
    }

    std::function<void()> onPick;
};

}  // namespace brindlecot
