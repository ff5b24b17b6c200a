#include "machines/hand/Fill.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace brindlecot {
namespace {

/// Whole levels a second.
constexpr float kSpeed = 4;

}  // namespace

void Fill::Show(const Sprite* sprite, float level) {
    picture = sprite;
    SetLevel(level);
}

void Fill::SetOpacity(float opacity) {
    renderer.SetColour(kWhite.WithAlpha(opacity));
}

void Fill::SetLevel(float level) {
    wantedLevel = std::clamp(level, 0.0f, 1.0f);
    if (wantedLevel > 0 || shownLevel > 0) Request(Call::Frame);
}

void Fill::OnFrame() {
    const float step = kSpeed * GetEngine().GetClock().GetDelta();
    shownLevel = std::clamp(wantedLevel, shownLevel - step, shownLevel + step);
    if (shownLevel == wantedLevel) Release(Call::Frame);

    renderer.SetSprite(shownLevel > 0 ? picture : nullptr);
    if (!renderer.GetSprite()) return;
    const Vec2 size{area.w, area.h * shownLevel};
    GetObject().SetLocalPosition(area.Min() + size / 2);
    GetObject().SetScale(size / picture->size);
    // The top of the picture rides on the level, and is cut off below instead of squashed.
    renderer.SetCrop({0, 0, 1, std::min(size.y / size.x, 1.0f)});
}

}  // namespace brindlecot
