#pragma once

#include "machines/PoweredMachine.h"

namespace brindlecot {

/// Sieves as the hand sieve does, one draw a cycle. What it gives does not count toward the objectives.
class AutoSieve final : public PoweredMachine {
private:
    void SetUp() override;
    bool OutputItems() override;
    void StartProcessing() override;

    /// Drawn once, however long it waits for room.
    ItemAndAmount itemToBeOutput;
};

}  // namespace brindlecot
