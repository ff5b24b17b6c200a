#pragma once

#include "engine/scene/Component.h"

namespace brindlecot {

/// The ears of a scene. The one enabled last is heard from; with none, every sound is heard as if close by.
class AudioListener : public Component {
public:
    /// How far the listener stands back from the plane of the world, in cells.
    void SetDepth(float distance) { depth = distance; }
    [[nodiscard]] float GetDepth() const { return depth; }

private:
    static constexpr float kDefaultDepth = 10;

    void OnEnable() override;

    float depth = kDefaultDepth;
};

}  // namespace brindlecot
