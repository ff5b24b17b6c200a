#pragma once

#include "engine/scene/Component.h"

namespace brindlecot {

class PlayerVitals;
class Widget;

/// The hearts and the hunger row at the top left, and the red that rims the screen after a hit. A creative
/// world shows none of it.
class VitalsDisplay final : public Component {
public:
    explicit VitalsDisplay(PlayerVitals& vitals) : vitals(vitals) {}

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void AddDamageOverlay(Widget& screen);

    PlayerVitals& vitals;
};

}  // namespace brindlecot
