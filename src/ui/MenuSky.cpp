/*
 * Builds the menu backdrop once, then places the clouds from the clock alone, so no position
 * carries over between updates. The constructor fills `clouds` in the order of kClouds. Update
 * pairs the two by index, so they must keep the same order and count.
 */
#include "ui/MenuSky.h"

#include <algorithm>

#include "engine/Engine.h"

namespace brindlecot {
namespace {

struct Cloud {
    std::string_view sprite;
    Vec2 start;  ///< In fractions of the sky.
    float width;
    float speed;  ///< Units a second.
    float alpha;
};

constexpr std::array kClouds{
    Cloud{"ui_cloud_wide", {0.48f, 0.05f}, 190, 4, 0.45f},
    Cloud{"ui_cloud_tall", {0.12f, 0.30f}, 150, 5, 0.45f},
    Cloud{"ui_cloud_wide", {0.84f, 0.26f}, 260, 7, 0.6f},
    Cloud{"ui_cloud_tall", {0.50f, 0.52f}, 210, 8, 0.6f},
    Cloud{"ui_cloud_wide", {0.20f, 0.66f}, 340, 11, 0.7f},
};

constexpr float kWidestCloud = std::ranges::max(kClouds, {}, &Cloud::width).width;
constexpr float kBankHeight = 200;
constexpr float kBobHeight = 7;
// Radians a second, so one bob takes 2 * pi / 0.9, about 7 seconds.
constexpr double kBobRate = 0.9;

}  // namespace

MenuSky::MenuSky() : Panel("ui_menu_sky") {
    SetStretched(true);
    Add<Picture>(Place::At(Align::Centre, {480, -210}, {520, 520}), "ui_sun_glow");
    for (const Cloud& cloud : kClouds) {
        const Place place = Place::At(Align::TopLeft, {}, {cloud.width, cloud.width / 2});
        clouds.push_back(&Add<Picture>(place, cloud.sprite, kWhite.WithAlpha(cloud.alpha)));
    }
    Add<Picture>(Place::At(Align::Bottom, {}, {kStretch, kBankHeight}), "ui_cloud_bank").SetStretched(true);
}

void MenuSky::Update(float /*seconds*/) {
    const double time = GetEngine().GetClock().GetUnscaledTime();
    const Vec2 size = GetRect().Size();
    const float lap = size.x + kWidestCloud;
    for (std::size_t i = 0; i < kClouds.size(); ++i) {
        const Cloud& cloud = kClouds[i];
        // On a sky 1280 wide a lap is 1280 + 340 = 1620. The first cloud starts at 0.48 * 1620 =
        // 777.6, which gives an offset of 437.6. Offsets run from -340 to just under 1280, so the
        // jump back happens out of sight.
        const auto x = static_cast<float>(std::fmod(cloud.start.x * lap + cloud.speed * time, lap));
        clouds[i]->SetOffset({x - kWidestCloud, cloud.start.y * size.y});
    }
}

Vec2 MenuSky::GetBob() {
    return {0,
            kBobHeight * static_cast<float>(std::sin(kBobRate * GetEngine().GetClock().GetUnscaledTime()))};
}

}  // namespace brindlecot
