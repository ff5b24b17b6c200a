#pragma once

#include "furniture/LargeBlock.h"

namespace brindlecot {

/// Sleeps the night away and marks where the player comes back to life. The turning key swaps its ends.
class Bed final : public LargeBlock {
public:
    void Init() override;
    void InitFromFile() override;
    bool Interact(const ItemBase& item, float metaData) override;

    /// It is morning, and this bed is the spawn point.
    void WakeUp();

private:
    void onDeactivate() override;

    Site GetFootSite() const;
    bool IsThereSomethingBlocking() const;
    void Sleep();
    void Turn();
    void AnnounceSpawnPoint() const;
    void RemoveBed();
};

}  // namespace brindlecot
