#pragma once

#include <map>
#include <unordered_map>

#include "engine/math/Cell.h"
#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace brindlecot {

class SpriteRenderer;

/// A simpler lighting that lights the top block of each column and floods a small square from one cell.
/// The world scene uses `LightController` instead.
class CLightController final : public Component, public Singleton<CLightController> {
public:
    static constexpr int kNumLightLevels = 5;

    CLightController() : Singleton(this) {}

    void AddBlock(SpriteRenderer& renderer);
    /// Darkens everything, floods from the fixed sun cell at that strength (0 to 1), and redraws.
    void UpdateLight(float lightLevel);
    void UpdateLightSource(Cell pos, int lightLevel);

private:
    struct lightingData {
        /// Null for air.
        Handle<SpriteRenderer> renderer;
        int lightLevel = 0;

        void Draw() const;
    };

    std::unordered_map<Cell, lightingData> lightLevels;
    std::map<int, int> highestBlocks;
};

}  // namespace brindlecot
