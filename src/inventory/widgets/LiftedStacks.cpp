/*
 * Keeps one cell per finger in step with the hand: cells of fingers that hold nothing any more go
 * first, then each lifted stack gets a new cell or the one its finger already has.
 */
#include "inventory/widgets/LiftedStacks.h"

namespace brindlecot {
namespace {

constexpr float kLiftedSize = 96;

}  // namespace

void LiftedStacks::Update(float /*seconds*/) {
    std::erase_if(cells, [this](const auto& entry) {
        const bool putDown = !hand.Find(entry.first);
        if (putDown) entry.second->Remove();
        return putDown;
    });
    for (const auto& [finger, lifted] : hand.GetLifted()) {
        ItemCell*& cell = cells[finger];
        if (!cell) cell = &Add<ItemCell>(Place::Size(kLiftedSize, kLiftedSize));
        cell->SetFrame({});
        cell->SetItem(*lifted.stack.item);
        // A stack of 5 passes 5, while a single unit passes 0.
        cell->SetCount(lifted.stack.amount > 1 ? lifted.stack.amount : 0);
        cell->CentreOn(lifted.position);
    }
}

}  // namespace brindlecot
