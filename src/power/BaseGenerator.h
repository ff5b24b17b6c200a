#pragma once

#include "core/definitions/GeneratorBase.h"
#include "power/EnergyHolder.h"

namespace brindlecot {

/// A block that makes energy. It only pushes: nothing flows into a generator.
class BaseGenerator : public EnergyHolder, public IInteractable {
public:
    void Init() override;
    bool Interact(const ItemBase& /*item*/, float /*metaData*/) override { return false; }
    std::span<const TileType> GetTileType() const override { return GetDefinition().tileTypes; }

protected:
    const GeneratorBase& GetDefinition() const { return static_cast<const GeneratorBase&>(GetBlock()); }

    /// Runs at the start of each tick, before the push.
    virtual void Generate() {}

    /// Adds one tick's energy when all of it fits below the capacity.
    bool AddOneStep();

    void ShowRunning(bool running) const;

private:
    float GetMinTickTime() const override { return GetDefinition().tickSpeed; }
    void UpdateOnTick() override;
};

}  // namespace brindlecot
