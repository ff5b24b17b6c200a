#pragma once

#include <algorithm>

namespace brindlecot {

/// How much a block that takes energy or liquid in at a limited rate has taken since its own last tick. Only
/// the store itself is saved.
class RatedIntake {
public:
    /// What a store holding `stored` of `capacity` would take now, at `rate` a tick.
    float GetRoom(float stored, float capacity, float rate) const {
        return std::min(capacity - stored, rate - taken);
    }

    /// Adds to `stored` as much of `offered` as there is room for, and gives that amount, or 0.
    float Accept(float offered, float& stored, float capacity, float rate) {
        const float accepted = std::min(offered, GetRoom(stored, capacity, rate));
        if (accepted <= 0) return 0;
        taken += accepted;
        stored += accepted;
        return accepted;
    }

    /// The block's own tick lets it take in a whole rate again.
    void StartTick() { taken = 0; }

private:
    float taken = 0;
};

}  // namespace brindlecot
