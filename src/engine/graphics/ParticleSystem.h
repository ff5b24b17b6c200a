#pragma once

#include <string_view>
#include <vector>

#include "engine/graphics/ParticleTemplate.h"
#include "engine/graphics/Renderer.h"

namespace brindlecot {

/// Lets out particles at its object's position; it starts stopped. A particle's place follows from its number
/// and its age alone, so nothing is simulated and an effect that is out of view costs nothing.
class ParticleSystem final : public Renderer {
public:
    explicit ParticleSystem(const ParticleTemplate& effect) : effect(effect) {}
    /// Throws `AssetError` when no template has that name.
    explicit ParticleSystem(std::string_view templateName);

    /// Lets out the burst and starts the stream. A stream that is running goes on undisturbed.
    void Play();
    /// Ends the stream; the particles already out live on.
    void Stop();
    /// The stream runs, or particles are still out.
    bool IsPlaying() const;
    bool IsEmitting() const;

    /// Tints every particle.
    void SetColour(Colour value) { colour = value; }
    /// Makes the particles crumbs of that picture; null returns to the template's sprite.
    void SetPicture(const Sprite* sprite) { picture = sprite; }

    void Draw(Painter& painter, const View& view) const override;

private:
    /// The time from one `Play` to its `Stop`.
    struct Spell {
        double start;
        double stop;
        std::uint64_t seed;
    };

    std::optional<Rect> GetExtent() const override;
    bool IsOver(const Spell& spell) const;
    void DrawParticle(Painter& painter, const View& view, std::uint64_t seed, float age, Colour tint) const;

    const ParticleTemplate& effect;
    std::vector<Spell> spells;
    Colour colour;
    const Sprite* picture = nullptr;
};

}  // namespace brindlecot
