#pragma once

#include "core/definitions/DecorativeBase.h"
#include "world/WorldManager.h"

namespace brindlecot {

/// A block that does nothing but shine.
class LightBlock final : public BlockComponent {
public:
    void Init() override {
        const auto& lamp = *GetBlock().As<DecorativeBase>();
        GetWorld().links.lighting->AddLightSource(GetSite(), lamp.lightLevel, lamp.transparency, false);
    }
};

}  // namespace brindlecot
