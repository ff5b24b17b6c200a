#pragma once

#include "liquids/LiquidManagerVanter.h"
#include "world/BlockComponent.h"

namespace brindlecot {

/// A block of water or lava that was poured or loaded, from which the flow grows.
template <LiquidType kType>
class LiquidSource final : public BlockComponent {
public:
    void Init() override { LiquidManagerVanter::instance->AddSource(GetSite(), kType); }
};

using Water = LiquidSource<LiquidType::WATER>;
using Lava = LiquidSource<LiquidType::LAVA>;

}  // namespace brindlecot
