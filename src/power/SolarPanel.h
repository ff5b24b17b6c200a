#pragma once

#include "power/BaseGenerator.h"
#include "world/CellWatch.h"

namespace brindlecot {

/// Generates by day while nothing opaque stands above it on its own layer. It notices a new roof only every
/// so often, and the removal of one at once.
class SolarPanel final : public BaseGenerator {
public:
    void Init() override;
    bool IsGenerating() const { return generating; }

private:
    void Generate() override;
    void CheckIfShouldProcess();
    void StopGenerating();

    /// When it cannot, the panel waits for the block in the way to be removed.
    bool CanSeeSky();

    CellWatch blocker;
    int tickCount = 0;
    bool generating = false;
};

}  // namespace brindlecot
