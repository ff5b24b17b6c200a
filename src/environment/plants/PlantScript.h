#pragma once

#include "core/definitions/BasePlant.h"
#include "world/Anchor.h"
#include "world/BlockComponent.h"
#include "world/CellWatch.h"

namespace brindlecot {

/// A crop. It grows through four stages, only by day and in sunlight, and twice as fast for a while after
/// rain. Ripe, it becomes the block that drops the harvest. It goes with its soil, and leaves that untilled.
class PlantScript final : public BlockComponent, public IInteractable, public IAnchored {
public:
    static constexpr int kRipeStage = 3;

    void Init() override;

    /// Takes bone meal, even when ripe.
    bool Interact(const ItemBase& item, float metaData) override;
    void AnchorDestroyed(SceneObject& anchorObject) override;

    int GetStage() const { return plant->stage; }

private:
    enum class Exposure { Open, Glazed, Shaded };

    void onDeactivate() override;

    /// Also watches whatever is in the way, for its removal.
    Exposure LookUp();

    /// Starts or stops the stage timer to suit the sky, the hour and the soil. What has grown stays.
    void AttemptGrow();
    void NextStage();
    void ShowStage() const;

    void AttemptWaterWithRain();
    void KeepWatered();
    void EndWatered();
    void ShowSoil() const;

    /// The seed's definition; the block's own changes when the crop is ripe.
    const BasePlant* basePlant = nullptr;
    SavablePlant* plant = nullptr;
    AnchorHold anchor;
    CellWatch blocker;
};

}  // namespace brindlecot
