#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/math/Colour.h"

namespace brindlecot {

/// The backdrop of the whole view at an hour of the day: its colours, sun, moon, stars and drifting clouds.
class Sky final : public Renderer {
public:
    Sky();

    /// In hours, from 0 up to 24.
    void SetTime(float hours) { time = hours; }
    /// 0 (fair) to 1 (grey and full of clouds).
    void SetOvercast(float value) { overcast = value; }

    void Draw(Painter& painter, const View& view) const override;

private:
    /// The sun or the moon.
    struct Orb {
        const Sprite* sprite;
        float rises;
        float hoursUp;
        /// In heights of the view.
        float size;
        Colour halo;
    };

    void DrawAir(Painter& painter) const;
    void DrawStars(Painter& painter) const;
    void DrawOrb(Painter& painter, const Orb& orb) const;
    void DrawClouds(Painter& painter, const View& view) const;
    void DrawCloudBanks(Painter& painter, const View& view) const;
    /// The colour, as grey and dull as the weather makes it.
    Colour Weathered(Colour colour) const;

    float time = 12;
    float overcast = 0;
    Orb sun;
    Orb moon;
    const Sprite* glow;
    const Sprite* star;
    const Sprite* bank;
    std::vector<const Sprite*> clouds;
};

}  // namespace brindlecot
