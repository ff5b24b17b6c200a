#pragma once

#include <string_view>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/math/Curve.h"

namespace brindlecot {

/// A kind of particle effect, from `data/particles*.json`. Lengths are in cells, times in seconds, angles in
/// degrees.
struct ParticleTemplate {
    /// Each particle draws its own value between the two.
    struct Range {
        float min = 0;
        float max = 0;
    };

    /// Null when there is none of that name. The first call throws `AssetError` for a malformed file.
    static const ParticleTemplate* Find(std::string_view name);

    const Sprite* sprite = nullptr;
    /// Particles let out at the start of each play.
    int burst = 0;
    /// Particles a second from then until it is stopped.
    float rate = 0;
    /// The rectangle around the emitter in which particles start.
    Vec2 area;
    Range lifetime;
    Range speed;
    /// Counter-clockwise from the right.
    Range direction;
    Range size;
    /// Turning speed.
    Range spin;
    Vec2 acceleration;
    /// A particle's last size, as a multiple of its first.
    float growth = 1;
    /// Over a particle's life, 0 to 1.
    Gradient colours;
    /// Each particle is tinted by one of these.
    std::vector<Colour> palette;
    /// Adds light instead of covering what is behind it.
    bool additive = false;
    /// Darkens with the cell of its emitter.
    bool shaded = false;

    /// No particle gets farther than this from the emitter.
    float GetReach() const;
};

}  // namespace brindlecot
