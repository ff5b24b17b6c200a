#pragma once

#include "machines/hand/HandBlock.h"

namespace brindlecot {

/// The barrel. Plants tapped into it compost to dirt. Left empty under an open sky it catches rain, and
/// when it is full of water, rock flour turns that to clay.
class Barrel final : public HandBlock {
public:
    void Init() override;
    bool Interact(const ItemBase& item, float metaData) override;

    /// In points, of which a tick of rain adds one.
    float GetWater() const { return record->waterAmount; }

private:
    /// Whether a unit of the item was used up.
    [[nodiscard]] bool Use(const ItemBase& item, float metaData);
    [[nodiscard]] bool UseWater(const ItemBase& item, float metaData);
    [[nodiscard]] bool AddCompost(const ItemBase& item);
    void TakeClay();
    void TakeCompost();

    /// Brings the timers and the look in line with the record and the weather.
    void Refresh();
    void IncreaseWaterFill();
    void Compost();
    void ShowContents() const;

    bool IsComposting() const;
    bool IsCatchingRain() const;

    SavableBarrel* record = nullptr;
};

}  // namespace brindlecot
