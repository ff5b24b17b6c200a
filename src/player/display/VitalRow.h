#pragma once

#include <array>

#include "engine/widgets/Widgets.h"

namespace brindlecot {

/// Ten icons that show a value from 0 to 10 in halves. An icon swells for a moment when it changes.
class VitalRow final : public Widget {
public:
    static constexpr int kIconCount = 10;
    static constexpr float kIconSide = 34;
    static constexpr Vec2 kSize{kIconCount * kIconSide, kIconSide};

    /// The sprites are named `spritePrefix` and "_full", "_half" or "_empty". The value is read every frame.
    VitalRow(std::string id, const std::string& spritePrefix, std::function<float()> readValue);

private:
    struct Pip {
        Picture* picture = nullptr;
        float swell = 0;
    };

    void Update(float seconds) override;
    const Sprite* SpriteFor(float share) const;

    std::function<float()> readValue;
    const Sprite* full;
    const Sprite* half;
    const Sprite* empty;
    std::array<Pip, kIconCount> pips;
};

}  // namespace brindlecot
