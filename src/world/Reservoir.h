#pragma once

#include <algorithm>

#include "engine/math/Vec2.h"

namespace brindlecot {

/// The energy or liquid in a machine or generator, kept in two fields of its save record.
class Reservoir {
public:
    /// The fields must outlive the reservoir.
    void Bind(float& savedAmount, float& savedAtCycleStart, float limit) {
        stored = &savedAmount;
        atCycleStart = &savedAtCycleStart;
        capacity = limit;
    }

    float GetStored() const { return *stored; }
    float GetCapacity() const { return capacity; }
    float GetRoom() const { return std::max(capacity - *stored, 0.0f); }
    bool IsFull() const { return *stored >= capacity; }
    /// An empty reservoir covers nothing, not even a cost of 0.
    bool Covers(float cost) const { return *stored > 0 && cost <= *stored; }

    /// What a gauge shows: the payment for a cycle drains away as the cycle runs. A cycle tells whether it
    /// `Exists` and its progress from 0 to 1.
    template <class Cycle>
    float GetShown(const Cycle& cycle) const {
        return cycle.Exists() ? Lerp(*atCycleStart, *stored, cycle.GetProgress()) : *stored;
    }

    /// Takes in as much as there is room for, and gives that amount.
    float Fill(float offered) {
        const float taken = std::min(offered, GetRoom());
        *stored += taken;
        return taken;
    }
    /// An offer from a cable or a pipe: a full reservoir takes none of it. Otherwise it takes what fits and
    /// runs `wake`, so that its owner sees at once whether it can work now. Gives the amount taken.
    template <class Wake>
    float TakeIn(float offered, Wake wake) {
        if (IsFull()) return 0;
        const float taken = Fill(offered);
        wake();
        return taken;
    }
    /// Takes in all, whatever the capacity.
    void Overfill(float amount) { *stored += amount; }

    /// Gives up as much of it as is there.
    float Drain(float wanted) {
        const float taken = std::max(std::min(wanted, *stored), 0.0f);
        *stored -= taken;
        return taken;
    }
    /// Pays for a whole cycle at its start.
    void Pay(float cost) {
        *atCycleStart = *stored;
        *stored -= cost;
    }

private:
    float* stored = nullptr;
    float* atCycleStart = nullptr;
    float capacity = 0;
};

}  // namespace brindlecot
