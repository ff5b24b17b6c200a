#pragma once

#include "transport/BaseItemTransfer.h"

namespace brindlecot {

/// Shares units between two opposite sides. The wrench chooses the pair: left and right, up and down, or
/// front and back.
class SplitPipe final : public BaseItemTransfer, public IInteractable {
public:
    void Init() override;
    bool Interact(const ItemBase& item, float metaData) override;
    void UpdateSelf() override;

private:
    bool PushUnits() override;

    /// `output` is 0 or 1.
    bool AttemptToMove(int output);

    /// In the save record.
    int* pipeConfig = nullptr;

    /// The output that took the latest unit.
    int last_moved_too = -1;
};

}  // namespace brindlecot
