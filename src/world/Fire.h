#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Component.h"
#include "world/RecordTime.h"

namespace brindlecot {

/// One unit of fuel burning down, kept in a save record with `fuelBurning`, `burnStartTime` and
/// `burnLength`, so that it burns for the time it had left after a load. A block whose every burn lasts
/// the same names that length instead, and its record's `burnLength` stays as it was made.
///
/// It is not a machine's `Cycle`: a fire never pauses and never waits for room, it keeps its own timer, and
/// the generators that burn with it sit below the machines, where `Cycle` lives, and save other fields.
template <class Record>
class Fire {
public:
    /// The record must outlive the fire. `burnedUp` runs each time a unit is spent, with the fire out.
    void Bind(Component& block, Record& saved, std::function<void()> burnedUp,
              std::optional<float> everyBurn = std::nullopt) {
        owner = &block;
        record = &saved;
        onBurnedUp = std::move(burnedUp);
        fixedLength = everyBurn;
        if (IsBurning()) BurnFor(GetTimeLeft());
    }

    bool IsBurning() const { return record->fuelBurning; }
    /// 1 when freshly lit, 0 when out.
    float GetShareLeft() const { return IsBurning() && GetLength() > 0 ? GetTimeLeft() / GetLength() : 0; }

    /// Only for a fire that is out.
    void Light(float burnTime) {
        record->fuelBurning = true;
        record->burnStartTime = GetRecordTime();
        if (!fixedLength) record->burnLength = burnTime;
        BurnFor(burnTime);
    }

private:
    float GetLength() const { return fixedLength ? *fixedLength : record->burnLength; }
    float GetTimeLeft() const { return brindlecot::GetTimeLeft(record->burnStartTime, GetLength()); }

    void BurnFor(float seconds) {
        owner->StartTimer("FuelBurnedUp", seconds, [this] {
            record->fuelBurning = false;
            onBurnedUp();
        });
    }

    Component* owner = nullptr;
    Record* record = nullptr;
    std::function<void()> onBurnedUp;
    std::optional<float> fixedLength;
};

}  // namespace brindlecot
