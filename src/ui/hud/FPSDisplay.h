#pragma once

#include "engine/scene/Component.h"

namespace brindlecot {

class Label;

/// A debugging overlay: the smoothed frame time, in the upper left corner.
class FPSDisplay final : public Component {
private:
    void OnCreate() override;
    void OnFrame() override;

    Label* label = nullptr;
    float deltaTime = 0;
};

}  // namespace brindlecot
