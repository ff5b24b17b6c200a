/*
 * Picks one finger a frame from the engine's list and times how long it stays down; the tap and
 * hold questions are all answered from that touch and its timer.
 */
#include "player/touch/WorldTouch.h"

#include "engine/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/widgets/WidgetSystem.h"

namespace brindlecot {

namespace {

constexpr double kLongestTap = 0.2;

}  // namespace

void WorldTouch::Update() {
    // Starting each frame with no touch means that a finger which is cancelled, forgotten or gone
    // from the list is dropped, and only a new Began can be followed.
    const std::optional<Touch> before = std::exchange(lastTouch, {});
    for (const Touch& touch : GetEngine().GetInput().GetFingers()) {
        if (touch.phase == TouchPhase::Began) {
            if (GetEngine().GetWidgets().IsOverInterface(touch.position)) continue;
            lastTouch = touch;
            touchTimer = 0;
        } else if (before && before->id == touch.id && touch.phase != TouchPhase::Cancelled) {
            lastTouch = touch;
            if (!touch.IsLifted()) touchTimer += GetEngine().GetClock().GetDelta();
        }
    }
}

Vec2 WorldTouch::GetWorldPoint() const {
    return Camera::GetMain()->ScreenToWorld(GetPixel());
}

bool WorldTouch::IsLong() const {
    return touchTimer > kLongestTap + Clock::kTolerance;
}

}  // namespace brindlecot
