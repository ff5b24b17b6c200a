#pragma once

#include "core/EffectNames.h"
#include "engine/graphics/ParticleSystem.h"
#include "environment/VFXManager.h"
#include "world/BlockComponent.h"

namespace brindlecot {

/// A block that does nothing but smoke.
class Chimney final : public BlockComponent {
public:
    void Init() override {
        constexpr Vec2 kTop{0, 0.5f};
        VFXManager::AttachParticleSystem(Effects::kMachineSmoke, *this, kTop)->Play();
    }
};

}  // namespace brindlecot
