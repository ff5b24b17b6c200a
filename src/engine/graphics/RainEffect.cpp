/*
 * Draws rain as slanted streaks whose places are worked out afresh in each frame from the clock
 * and random numbers, so no drop is stored. The heaviness, which moves from its value at the last
 * change towards the present goal, sets how many are drawn.
 */
#include "engine/graphics/RainEffect.h"

#include "engine/Engine.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/View.h"

namespace brindlecot {
namespace {

constexpr float kChangeSeconds = 3;
constexpr float kFaintest = 0.35f;
constexpr float kMostDrops = 520;

// Lengths are in heights of the view, so that rain looks the same at any zoom.
constexpr Vec2 kVelocity{-0.22f, 1.5f};
constexpr float kStreakSeconds = 0.028f;
constexpr float kStreakWidth = 0.004f;
/// The farthest drops are this much slower, smaller and fainter than the nearest.
constexpr float kFarthest = 0.5f;

float Wrapped(double value, double length) {
    // `floor` brings negative values into range as well: -30 in a length of 100 becomes 70.
    return static_cast<float>(value - std::floor(value / length) * length);
}

}  // namespace

void RainEffect::SetIntensity(float value) {
    // Must come first: it reads the old change time and intensity, and so a change in the middle
    // of another goes on from the present look without a jump.
    heavinessAtChange = GetHeaviness();
    changeTime = GetEngine().GetClock().GetTime();
    intensity = value;
}

float RainEffect::GetHeaviness() const {
    const auto elapsed = static_cast<float>(GetEngine().GetClock().GetTime() - changeTime);
    // Intensity 0.5 aims at 0.35 + 0.65 * 0.5 = 0.675, which is 351 drops; 0 aims at none at all.
    return Lerp(heavinessAtChange, intensity > 0 ? Lerp(kFaintest, 1.0f, intensity) : 0,
                elapsed / kChangeSeconds);
}

void RainEffect::Draw(Painter& painter, const View& view) const {
    const double time = GetEngine().GetClock().GetTime();
    const Vec2 size = view.pixelSize;
    const Vec2 origin = view.ToPixels({});
    Random random;
    for (auto drops = static_cast<int>(GetHeaviness() * kMostDrops); drops > 0; --drops) {
        const float nearness = random.Range(kFarthest, 1.0f);
        const Vec2 velocity = kVelocity * (nearness * size.y);
        // Adding the world origin's pixel position makes the drops shift with the world when the
        // camera moves.
        const Vec2 head{Wrapped(origin.x + random.Unit() * size.x + velocity.x * time, size.x),
                        Wrapped(origin.y + random.Unit() * size.y + velocity.y * time, size.y)};
        // Skipped only after its random numbers are drawn, so a sheltered drop does not alter the
        // ones after it.
        if (isSheltered && isSheltered(Cell::Nearest(view.ToWorld(head)))) continue;
        const Vec2 tail = head - velocity * kStreakSeconds;
        const Vec2 width{kStreakWidth * nearness * size.y, 0};
        // Half as wide at the tail as at the head.
        painter.FillQuad({tail, tail + width / 2, head + width, head}, colour.WithAlpha(colour.a * nearness));
    }
}

}  // namespace brindlecot
