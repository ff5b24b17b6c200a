#pragma once

#include <optional>

#include "machines/hand/HandBlock.h"

namespace brindlecot {

/// The hand crucible. Each unit tapped into it promises some lava, which melts step by step while a torch or
/// a burning stone furnace stands below. Once it holds a bucketful, an empty bucket takes it.
class Crucible final : public HandBlock {
public:
    void Init() override;
    bool Interact(const ItemBase& item, float metaData) override;

    /// In MB.
    float GetLiquid() const { return record->liquidAmount; }

private:
    [[nodiscard]] bool Load(const ItemBase& item);
    void TakeLiquid(const ItemBase& bucket, float metaData);

    void CheckHeatSource();
    void StartConversion();
    void CancelConversion();
    void ConvertToLiquid();
    bool HasSomethingToMelt() const;
    /// The first item ever put in sets the look of the contents and the pace of the melting.
    const ItemBase& GetUsedItem() const;
    void ShowContents() const;

    SavableCrucible* record = nullptr;
    /// The seconds between two melting steps; nothing without heat.
    std::optional<float> heatSourceModifier;
};

}  // namespace brindlecot
