#pragma once

namespace brindlecot {

/// A block that energy can be pushed into. Amounts are in BF.
class IElectrical {
public:
    virtual ~IElectrical() = default;

    virtual bool IsFull() const = 0;

    /// Returns how much it took; the rest stays with the caller.
    [[nodiscard]] virtual float AddEnergy(float availableEnergy) = 0;

    virtual float CurrentEnergy() const = 0;

    /// Receivers of a higher priority are served first.
    virtual int GetPriority() const = 0;
};

}  // namespace brindlecot
