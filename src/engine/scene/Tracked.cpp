/*
 * Hands out slots and reuses freed ones; raising a slot's generation on retirement outdates the
 * ids it gave before, so a repeated Retire does nothing.
 */
#include "engine/scene/Tracked.h"

namespace brindlecot {

Tracked::Tracked() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(generations.size()));
        generations.push_back(0);
    }
    trackingId = {freeSlots.back(), generations[freeSlots.back()]};
    freeSlots.pop_back();
}

Tracked::~Tracked() {
    Retire();
}

void Tracked::Retire() {
    if (!IsAlive(trackingId)) return;
    ++generations[trackingId.index];
    freeSlots.push_back(trackingId.index);
}

}  // namespace brindlecot
