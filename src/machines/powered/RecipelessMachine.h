#pragma once

#include "machines/PoweredMachine.h"

namespace brindlecot {

/// A powered machine that works on the world instead of on recipes. Each cycle costs the energy and the
/// time of one operation, and consumes nothing by itself.
class RecipelessMachine : public PoweredMachine {
protected:
    /// Whether a cycle that ended now would have something to do.
    virtual bool HasWork() const = 0;

private:
    const MachineRecipeBase* FindRecipe(int /*recipeNum*/) const final {
        static const MachineRecipeBase operation;
        return &operation;
    }
    std::optional<int> DoesMachineHaveItems() const final {
        return HasPower() && HasWork() ? std::optional(0) : std::nullopt;
    }
};

}  // namespace brindlecot
