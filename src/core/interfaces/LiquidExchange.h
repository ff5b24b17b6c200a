#pragma once

#include "core/Enums.h"

namespace brindlecot {

// Liquid passes between blocks only when a liquid pipe acts. Amounts are in MB.

/// What one bucket or one source block holds.
inline constexpr float kBucketVolume = 1000;

/// A block that liquid can be pushed into.
class ILiquid {
public:
    virtual ~ILiquid() = default;

    virtual bool IsFull() const = 0;

    /// Returns how much it took; the rest stays with the caller.
    [[nodiscard]] virtual float AddLiquid(float availableLiquid, LiquidType liquidType) = 0;

    virtual float CurrentLiquid() const = 0;
    virtual int GetPriority() const = 0;
    virtual LiquidType GetLiquidType() const = 0;

    /// Whether it would take a liquid of either type.
    virtual bool IsLiquidsEmpty() const = 0;
};

/// A pipe that waits for liquid in the blocks it pulls from.
class ILiquidPuller {
public:
    virtual ~ILiquidPuller() = default;

    /// `key` is the one the puller registered under.
    virtual void LiquidAdded(FacingDirect key) = 0;
};

/// A block that liquid can be pulled from.
class ILiquidOutput {
public:
    virtual ~ILiquidOutput() = default;

    /// Removes at most `amount` and returns what it removed.
    [[nodiscard]] virtual float TakeLiquid(float amount) = 0;

    /// One puller for each key: the side of the puller on which this block lies.
    virtual void AddOutput(ILiquidPuller& liquidPuller, FacingDirect key) = 0;
    virtual void RemoveOutput(FacingDirect key) = 0;

    virtual LiquidType GetLiquidType() const = 0;
    virtual bool IsLiquidsEmpty() const = 0;
};

}  // namespace brindlecot
