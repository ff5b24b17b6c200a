#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "liquids/LiquidBody.h"
#include "world/WorldLinks.h"

namespace brindlecot {

/// Owns the flow of water and lava on all layers, and steps each on a timer that runs only while it has
/// queues. Only placed sources are saved; after a load the flow grows back from them, five times as fast.
class LiquidManagerVanter final : public Component,
                                  public ILiquidFlow,
                                  public Singleton<LiquidManagerVanter> {
public:
    /// Seconds from one step to the next.
    static constexpr double kWaterSpreadSpeed = 0.2;
    static constexpr double kLavaSpreadSpeed = 0.5;

    LiquidManagerVanter();

    /// Registers a source block that stands in the grid.
    void AddSource(Site site, LiquidType type);

    void RemoveFluid(Site site) override;
    LiquidType IsSourceBlock(Site site) const override;
    bool IsSettingUp() const override { return settingUp; }

    bool IsFlowing() const;
    const LiquidBody& GetBody(LiquidType type, int layer) const {
        return (type == LiquidType::LAVA ? lava : water).layers[static_cast<std::size_t>(LayerIndex(layer))];
    }

private:
    struct Liquid {
        LiquidBody& On(int layer) { return layers[static_cast<std::size_t>(LayerIndex(layer))]; }
        bool HasQueues() const { return std::ranges::any_of(layers, &LiquidBody::HasQueues); }

        std::vector<LiquidBody> layers;
    };

    void OnCreate() override;
    void OnFrame() override;

    void BlockRemoved(Site site);
    void UpdateWater();
    void UpdateLava();
    void MarkForReplacement(Site site) { lavaBlocksToReplace.push_back(site); }
    void ReplaceMarkedLava(int layer);

    Liquid water;
    Liquid lava;
    std::vector<Site> lavaBlocksToReplace;
    bool settingUp = true;
};

}  // namespace brindlecot
