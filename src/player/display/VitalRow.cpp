/*
 * Lays out a centred row of icons and, on each frame, picks a full, half or empty sprite for each
 * from the value it reads, swelling those that changed.
 */
#include "player/display/VitalRow.h"

#include "engine/graphics/Atlas.h"

namespace brindlecot {
namespace {

constexpr float kHalfFrom = 0.25f;
constexpr float kFullFrom = 0.75f;
constexpr float kSwell = 0.4f;
// A swell of 0.4 is gone after 0.25 seconds.
constexpr float kShrinkPerSecond = 1.6f;

}  // namespace

VitalRow::VitalRow(std::string id, const std::string& spritePrefix, std::function<float()> readValue)
    : Widget(std::move(id)),
      readValue(std::move(readValue)),
      full(Atlas::Get(spritePrefix + "_full")),
      half(Atlas::Get(spritePrefix + "_half")),
      empty(Atlas::Get(spritePrefix + "_empty")) {
    // The row is 340 wide, so the icon centres run from -153 to 153 in steps of 34.
    for (float x = (kIconSide - kSize.x) / 2; Pip & pip : pips) {
        pip.picture = &Add<Picture>(Place::At(Align::Centre, {x, 0}, {kIconSide, kIconSide}));
        x += kIconSide;
    }
}

void VitalRow::Update(float seconds) {
    for (float left = readValue(); Pip & pip : pips) {
        const Sprite* shown = pip.picture->GetSprite();
        // Each icon takes one unit from the value. At 6.5 the first six see 1.5 or more and are
        // full, the seventh sees 0.5 and is half, and the rest see less than zero and are empty.
        const Sprite* wanted = SpriteFor(left--);
        // An icon without a sprite yet does not swell, so the row appears at rest.
        pip.swell =
            shown && shown != wanted ? kSwell : std::max(pip.swell - kShrinkPerSecond * seconds, 0.0f);
        pip.picture->SetSprite(wanted);
        pip.picture->SetSize(Vec2{kIconSide, kIconSide} * (1 + pip.swell));
    }
}

const Sprite* VitalRow::SpriteFor(float share) const {
    if (share >= kFullFrom) return full;
    return share > kHalfFrom ? half : empty;
}

}  // namespace brindlecot
