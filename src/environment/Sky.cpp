/*
 * Paints the backdrop from back to front: air, stars, sun, moon, clouds, then the cloud banks at
 * the foot. Colours come from gradients keyed by the hour and pass through Weathered, which greys
 * them as the overcast grows. No positions are kept between frames: stars and clouds are drawn
 * from a fresh random sequence each time, and movement comes from the clock, the hour and the
 * camera.
 */
#include "environment/Sky.h"

#include "engine/Engine.h"
#include "engine/graphics/Atlas.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/View.h"
#include "engine/math/Curve.h"

namespace brindlecot {
namespace {

// Lengths are in heights of the view, so that the sky is the same at any zoom.

struct Palette {
    float hour;
    std::uint32_t zenith, middle, horizon, clouds;
};

// The hours rise from row to row, and the rows for 0 and 24 hold the same colours, so midnight
// brings no jump.
constexpr std::array<Palette, 11> kPalettes{{
    {0, 0x0f1233, 0x1c2250, 0x2f3568, 0x454b80},
    {4, 0x141a42, 0x272d60, 0x454078, 0x515288},
    {5.3f, 0x353f80, 0x7d6aa3, 0xe79a8c, 0xb48fb0},
    {6.5f, 0x628fd0, 0xe6bdbd, 0xffd59e, 0xffdfd0},
    {8.5f, 0x6fb7e6, 0xbfe3ee, 0xfbe9cf, 0xffffff},
    {12, 0x5fb0e8, 0xb4e0f2, 0xf3efdc, 0xffffff},
    {16, 0x6fb7e6, 0xbfe3ee, 0xfbe9cf, 0xffffff},
    {18, 0x6592d2, 0xf0c9ae, 0xffc27d, 0xffe6c7},
    {19.3f, 0x484a93, 0xcf7c98, 0xfa9560, 0xf2a79c},
    {20.8f, 0x1a1e4b, 0x35356d, 0x65487e, 0x5c5490},
    {24, 0x0f1233, 0x1c2250, 0x2f3568, 0x454b80},
}};

Gradient OverTheDay(std::uint32_t Palette::* part) {
    Gradient gradient;
    for (const Palette& palette : kPalettes)
        gradient.keys.push_back({palette.hour, Colour::Hex(palette.*part)});
    return gradient;
}

const Gradient kZenith = OverTheDay(&Palette::zenith);
const Gradient kMiddle = OverTheDay(&Palette::middle);
const Gradient kHorizon = OverTheDay(&Palette::horizon);
const Gradient kCloudColour = OverTheDay(&Palette::clouds);
const Curve<float> kStarlight{{{4, 1}, {6, 0}, {19, 0}, {21, 1}}};

constexpr float kHoursInDay = 24;
/// Where the middle colour lies, from the top.
constexpr float kMiddleHeight = 0.6f;
constexpr Colour kRainGrey{0.66f, 0.71f, 0.8f};
constexpr float kMostGreying = 0.85f;

constexpr int kStarCount = 90;
constexpr float kLargestStar = 0.022f;

/// The sun and the moon rise at this depth, climb by this much, and keep this share of the width from the
/// sides.
constexpr float kOrbitBase = 1.05f;
constexpr float kOrbitHeight = 0.85f;
constexpr float kOrbitMargin = 0.06f;
constexpr float kHaloSize = 3;

constexpr int kFairClouds = 7;
constexpr int kRainClouds = 8;
constexpr float kCloudHeight = 0.17f;
constexpr float kFarthestCloud = 0.4f;
constexpr float kCloudOpacity = 0.85f;
/// For the nearest clouds: how far they drift in a second, and shift when the camera moves by a cell.
constexpr float kWind = 0.014f;
constexpr float kParallax = 0.012f;

/// A strip of cloud tops along the foot of the view.
struct CloudBank {
    float height, nearness, opacity;
};
// The farther bank comes first, so that the nearer, denser and faster one is painted over it.
constexpr std::array<CloudBank, 2> kBanks{{{0.2f, 0.45f, 0.35f}, {0.125f, 1.1f, 0.6f}}};

double Seconds() {
    return GetEngine().GetClock().GetTime();
}

// In pixels, and negative for clouds that move left, as they do with time or when the camera goes
// right. With the camera at 0, a nearness of 0.5 and a view 1000 pixels high, 10 seconds give -70.
float Drift(const View& view, float nearness) {
    return static_cast<float>(Seconds() * kWind + view.centre.x * kParallax) * -nearness * view.pixelSize.y;
}

}  // namespace

// The sun is up from 5 to 20.3 and the moon from 19.3 to 6.3 the next morning, so both are in the
// sky for a while at dusk and at dawn.
Sky::Sky()
    : sun{.sprite = Atlas::Get("sky_sun"),
          .rises = 5,
          .hoursUp = 15.3f,
          .size = 0.17f,
          .halo = Colour::Hex(0xfff0b8, 0.8f)},
      moon{.sprite = Atlas::Get("sky_moon"),
           .rises = 19.3f,
           .hoursUp = 11,
           .size = 0.13f,
           .halo = Colour::Hex(0xb9c8ff, 0.35f)},
      glow(Atlas::Get("fx_glow")),
      star(Atlas::Get("fx_sparkle")),
      bank(Atlas::Get("sky_cloud_bank")),
      clouds{Atlas::Get("sky_cloud_0"), Atlas::Get("sky_cloud_1"), Atlas::Get("sky_cloud_2")} {
    SetSortingLayer(SortingLayer::Background);
}

void Sky::Draw(Painter& painter, const View& view) const {
    DrawAir(painter);
    DrawStars(painter);
    DrawOrb(painter, sun);
    DrawOrb(painter, moon);
    DrawClouds(painter, view);
    DrawCloudBanks(painter, view);
}

void Sky::DrawAir(Painter& painter) const {
    const Vec2 size = painter.GetSize();
    const float split = size.y * kMiddleHeight;
    const Colour middle = Weathered(kMiddle.Evaluate(time));
    // Both gradients use the same middle colour where they meet, which hides the seam.
    painter.FillGradient({0, 0, size.x, split}, Weathered(kZenith.Evaluate(time)), middle);
    painter.FillGradient({0, split, size.x, size.y - split}, middle, Weathered(kHorizon.Evaluate(time)));
}

void Sky::DrawStars(Painter& painter) const {
    const float starlight = kStarlight.Evaluate(time) * (1 - overcast);
    if (starlight <= 0) return;
    // The sequence has to be the same in each frame, or the stars would jump about. One more or
    // one fewer draw in the loop moves the stars that follow.
    Random random;
    for (int i = 0; i < kStarCount; ++i) {
        const Vec2 place{random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f)};
        const float side = kLargestStar * painter.GetSize().y / random.Range(1.0f, 3.0f);
        // Swings between 0.5 and 1, so a star dims but does not go out; adding i sets the stars
        // out of step.
        const auto twinkle = static_cast<float>(3 + std::sin(Seconds() * random.Range(1.0f, 3.0f) + i)) / 4;
        painter.DrawSprite(*star, Rect::Around(place * painter.GetSize(), {side, side}),
                           kWhite.WithAlpha(starlight * twinkle * (1 - place.y * place.y)));
    }
}

void Sky::DrawOrb(Painter& painter, const Orb& orb) const {
    // The added day keeps the dividend positive after midnight. At hour 2 the moon has been up 2 -
    // 19.3 + 24 = 6.7 of its 11 hours, about 0.61 of its way; the sun gets 21 / 15.3, which is
    // past 1, and is skipped.
    const float progress = std::fmod(time - orb.rises + kHoursInDay, kHoursInDay) / orb.hoursUp;
    if (progress >= 1) return;
    const float altitude = std::sin(progress * std::numbers::pi_v<float>);
    const Vec2 centre =
        Vec2{Lerp(kOrbitMargin, 1 - kOrbitMargin, progress), kOrbitBase - kOrbitHeight * altitude} *
        painter.GetSize();
    const Vec2 size = Vec2{orb.size, orb.size} * painter.GetSize().y;
    // The first ratio reaches 1 once the orb has climbed by its own size: for the sun at altitude
    // 0.2, since 0.2 * 0.85 = 0.17. It falls again in the same way before setting.
    const float opacity = SmoothStep(altitude * kOrbitHeight / orb.size) * (1 - SmoothStep(overcast));
    painter.DrawSprite(*glow, Rect::Around(centre, size * kHaloSize),
                       orb.halo.WithAlpha(orb.halo.a * opacity));
    painter.DrawSprite(*orb.sprite, Rect::Around(centre, size), kWhite.WithAlpha(opacity));
}

void Sky::DrawClouds(Painter& painter, const View& view) const {
    const Colour colour = Weathered(kCloudColour.Evaluate(time));
    // The fixed seed gives each cloud the same size, slot and height in every frame, so that drift
    // alone moves it.
    Random random(1);
    for (int i = 0; i < kFairClouds + kRainClouds; ++i) {
        const bool isFair = i < kFairClouds;
        const Sprite& sprite = *clouds[i % clouds.size()];
        const float nearness = random.Range(isFair ? kFarthestCloud : 1 - kFarthestCloud / 2, 1.0f);
        const Vec2 size = sprite.size * (kCloudHeight * nearness * view.pixelSize.y / sprite.size.y);
        // The extra cloud width lets a cloud leave the view entirely before it wraps. For a view
        // of 1000 and a cloud of 200 the track is 1200, and the centre below runs from -100 to
        // 1100, just out of sight at both ends.
        const float track = view.pixelSize.x + size.x;
        const float slot =
            (static_cast<float>(i) + random.Range(0.0f, 0.5f)) / (isFair ? kFairClouds : kRainClouds);
        const float x = std::remainder(slot * track + Drift(view, nearness), track) + view.pixelSize.x / 2;
        const float y = random.Range(0.0f, isFair ? kMiddleHeight : kCloudHeight) * view.pixelSize.y;
        // Rain clouds are drawn in fair weather too, but with an opacity of 0.
        painter.DrawSprite(sprite, Rect::Around({x, y}, size),
                           colour.WithAlpha(nearness * (isFair ? kCloudOpacity : overcast)));
    }
}

void Sky::DrawCloudBanks(Painter& painter, const View& view) const {
    const Colour colour = Weathered(kCloudColour.Evaluate(time));
    for (const auto& [height, nearness, opacity] : kBanks) {
        const Vec2 size = bank->size * (height * view.pixelSize.y / bank->size.y);
        // The remainder keeps the sign of the drift, so one more width is taken off to start at or
        // beyond the left edge. With a width of 300, a drift of -70 starts at -370 and one of 70
        // at -230.
        for (float x = std::fmod(Drift(view, nearness), size.x) - size.x; x < view.pixelSize.x; x += size.x) {
            painter.DrawSprite(*bank, Rect{x, view.pixelSize.y - size.y, size.x, size.y},
                               colour.WithAlpha(opacity));
        }
    }
}

Colour Sky::Weathered(Colour colour) const {
    // The grey is scaled to the colour's own lightness, so a night sky stays dark in the rain.
    const float lightness = (colour.r + colour.g + colour.b) / 3;
    return Lerp(colour, (kRainGrey * lightness).WithAlpha(1), overcast * kMostGreying);
}

}  // namespace brindlecot
