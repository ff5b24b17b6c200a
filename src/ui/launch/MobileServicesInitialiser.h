#pragma once

#include "engine/scene/Component.h"
#include "services/Services.h"

namespace brindlecot {

/// Makes sure that the adverts' runtime has started in the scene that holds it.
class MobileServicesInitialiser final : public Component {
    void OnCreate() override { GetServices().GetAds().Start(); }
};

}  // namespace brindlecot
