/*
 * Plays a particle effect without storing any particle. Play and Stop record spells, each with a
 * start, a stop and a seed, and Draw works out from the clock which particle numbers may be alive.
 * The number is added to the spell's seed, from which DrawParticle rebuilds the same lifetime,
 * path, size and colour frame after frame.
 */
#include "engine/graphics/ParticleSystem.h"

#include <limits>

#include "engine/Engine.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Stage.h"
#include "engine/graphics/View.h"
#include "engine/platform/AssetError.h"
#include "engine/scene/SceneObject.h"

namespace brindlecot {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();
/// A crumb's side, as a share of its picture's.
constexpr float kCrumb = 0.25f;

double Now() {
    return GetEngine().GetClock().GetTime();
}

const ParticleTemplate& Require(std::string_view name) {
    const ParticleTemplate* effect = ParticleTemplate::Find(name);
    if (!effect) throw AssetError("data/particles.json", fmt::format("no effect is named \"{}\"", name));
    return *effect;
}

}  // namespace

ParticleSystem::ParticleSystem(std::string_view templateName) : ParticleSystem(Require(templateName)) {}

void ParticleSystem::Play() {
    if (IsEmitting()) return;
    std::erase_if(spells, [this](const Spell& spell) { return IsOver(spell); });
    // The game's own random numbers are left alone, so that effects never change the course of a run.
    const auto frame = static_cast<int>(GetEngine().GetClock().GetFrameCount());
    const std::uint64_t seed = std::hash<Cell>{}({frame, static_cast<int>(GetTrackingId().index)});
    // An effect without a rate stops the moment it starts, so it never counts as emitting and Play
    // can add another spell over it. It still counts as playing until the longest lifetime has
    // passed.
    spells.push_back({Now(), effect.rate > 0 ? kNever : Now(), seed});
}

void ParticleSystem::Stop() {
    if (IsEmitting()) spells.back().stop = Now();
}

bool ParticleSystem::IsPlaying() const {
    // The last spell ends last, as Play adds one only once the previous has stopped.
    return !spells.empty() && !IsOver(spells.back());
}

bool ParticleSystem::IsEmitting() const {
    return !spells.empty() && spells.back().stop == kNever;
}

void ParticleSystem::Draw(Painter& painter, const View& view) const {
    if (!IsPlaying()) return;
    const auto& light = GetStage().tileLight;
    Colour tint = colour;
    if (effect.shaded && light)
        tint = tint * LightTint(light->GetBrightness(Cell::Nearest(GetObject().GetPosition())));

    for (const Spell& spell : spells) {
        const double elapsed = Now() - spell.start;
        const auto draw = [&](std::int64_t number, double birth) {
            DrawParticle(painter, view, spell.seed + number, static_cast<float>(elapsed - birth), tint);
        };
        // Burst particles count down from -1 and streamed ones up from 0, so no two in a spell
        // share a seed.
        for (int number = 1; number <= effect.burst; ++number) draw(-number, 0);
        const double end = std::min(elapsed, spell.stop - spell.start) * effect.rate;
        // Starts at the oldest particle that may still live. At rate 10 and a longest lifetime of
        // 2, five seconds in, numbers 30 to 49 are drawn; had emission stopped at 4 seconds, 30 to
        // 39. With rate 0 the end is 0, so the division below is not reached.
        auto number = static_cast<std::int64_t>(std::max(elapsed - effect.lifetime.max, 0.0) * effect.rate);
        for (; static_cast<double>(number) < end; ++number)
            draw(number, static_cast<double>(number) / effect.rate);
    }
}

std::optional<Rect> ParticleSystem::GetExtent() const {
    return Rect::Around(GetObject().GetPosition(), {}).Grown(effect.GetReach());
}

bool ParticleSystem::IsOver(const Spell& spell) const {
    return Now() >= spell.stop + effect.lifetime.max;
}

void ParticleSystem::DrawParticle(Painter& painter, const View& view, std::uint64_t seed, float age,
                                  Colour tint) const {
    // The order of the draws is part of the effect's look: one added in the middle changes the
    // values after it.
    Random random(seed);
    const auto draw = [&](ParticleTemplate::Range range) { return random.Range(range.min, range.max); };
    const float life = age / draw(effect.lifetime);
    if (life >= 1) return;

    const Vec2 start = effect.area * Vec2{draw({-1, 1}), draw({-1, 1})} / 2;
    const Vec2 heading = Rotated({1, 0}, draw(effect.direction));
    // Speed 2 and acceleration 1 along the heading give (2 + 0.5 * 3) * 3 = 10.5 at age 3, the
    // same as 2 * 3 + 3 * 3 / 2.
    const Vec2 travel = (heading * draw(effect.speed) + effect.acceleration * (age / 2)) * age;
    const Vec2 centre = view.ToPixels(GetObject().GetDrawPosition() + start + travel);
    const float half = draw(effect.size) * Lerp(1.0f, effect.growth, life) * view.pixelsPerCell / 2;
    // Before any spin this points from the centre to the bottom right corner, and the quarter turn
    // below to the top right.
    const Vec2 arm = Rotated({half, half}, draw(effect.spin) * age);
    const Vec2 across{arm.y, -arm.x};

    const Colour own = effect.palette[random.Range(0, static_cast<int>(effect.palette.size()))];
    // The crumb's corner falls between 0.125 and 0.625, so it keeps an eighth of the picture away
    // from each edge.
    const Rect crumb{draw({kCrumb / 2, 1 - kCrumb * 3 / 2}), draw({kCrumb / 2, 1 - kCrumb * 3 / 2}), kCrumb,
                     kCrumb};
    painter.DrawSprite(picture ? *picture : *effect.sprite,
                       Quad{centre - arm, centre + across, centre + arm, centre - across},
                       tint * own * effect.colours.Evaluate(life), picture ? crumb : Painter::kWhole,
                       effect.additive ? Blend::Additive : Blend::Normal);
}

}  // namespace brindlecot
