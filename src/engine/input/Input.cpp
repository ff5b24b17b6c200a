/*
 * Collects events reported at any time and shows them as one steady state for each frame. Fingers
 * and keys queue in `pending`, text and wheel gather in `next`, and BeginFrame brings both in.
 * Keys that have a place on the screen become touches with negative ids and take the same path as
 * fingers. Apply holds back an event that would hide a touch's beginning or end within a single
 * frame.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

#include "engine/containers/Drain.h"

namespace brindlecot {
namespace {

constexpr float kPinchPixelsPerNotch = 8;

/// Keys are the fingers with negative ids.
int FingerOf(KeyCode key) {
    // Left, which is 0, becomes -1 and Backspace, 6, becomes -7; the extra 1 keeps Left off finger
    // id 0. KeyOf is the exact inverse.
    return -1 - static_cast<int>(key);
}

KeyCode KeyOf(const Touch& finger) {
    return static_cast<KeyCode>(-1 - finger.id);
}

}  // namespace

float Input::GetWheelPinch() const {
    return current.wheel * kPinchPixelsPerNotch;
}

void Input::FingerDown(int id, Vec2 position) {
    pending.push_back({id, TouchPhase::Began, position});
}

void Input::FingerMove(int id, Vec2 position) {
    pending.push_back({id, TouchPhase::Moved, position});
}

void Input::FingerUp(int id) {
    // Apply does not read the position of a lift: the touch ends where it was last seen.
    pending.push_back({id, TouchPhase::Ended, {}});
}

void Input::CancelFingers() {
    // Cleared first, so that queued presses never begin; only touches that already exist need
    // cancelling.
    pending.clear();
    keysHeld.fill(0);
    secondaryDown = false;
    for (const Touch& touch : touches) pending.push_back({touch.id, TouchPhase::Cancelled, {}});
}

void Input::CancelFinger(int id) {
    pending.push_back({id, TouchPhase::Cancelled, {}});
}

void Input::Paste(std::string_view text) {
    if (!typing) return;
    // Single bytes suffice for UTF-8: those of a multi-byte character are all 0x80 or more, so
    // none counts as a control character.
    for (const char byte : text) {
        if (!IsControlCharacter(byte)) next.typed += byte;
    }
}

void Input::KeyDown(KeyCode key) {
    if (typing) {
        if (key == KeyCode::Backspace) Type("\b");
        if (key == KeyCode::Enter) Type("\n");
        if (key == KeyCode::Escape) Type("\x1b");
    } else if (const auto position = keyLocator ? keyLocator(key) : std::nullopt) {
        // Pressing A and then the left arrow counts 1, then 2, and puts down one finger. A key
        // without a place is not counted.
        if (++HeldCount(key) == 1) FingerDown(FingerOf(key), *position);
    }
}

void Input::KeyUp(KeyCode key) {
    int& held = HeldCount(key);
    // The count may already be 0, after typing or CancelFingers. The lift is queued all the same,
    // and Apply drops it if there is no such touch.
    if (held > 0) --held;
    if (held > 0) return;
    FingerUp(FingerOf(key));
}

int& Input::HeldCount(KeyCode key) {
    return keysHeld[static_cast<std::size_t>(key)];
}

void Input::BeginFrame() {
    current = std::exchange(next, {});
    // The second half catches a click that was pressed and released between two frames.
    secondaryHeld = secondaryDown || current.secondaryPressed;
    // These had their last frame. Removing them before the new events lets the same id begin
    // again.
    std::erase_if(touches, [](const Touch& touch) { return touch.IsLifted(); });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
        // A held key presses its button wherever that is now, as after the window was resized.
        if (touch.fromKey && keyLocator) {
            if (const auto position = keyLocator(KeyOf(touch))) touch.position = *position;
        }
    }
    // A refused event returns to `pending` for the next frame: of a quick tap, the press shows now
    // and the lift one frame later.
    Drain(pending, spareEvents, [this](const FingerEvent& event) {
        if (!Apply(event)) pending.push_back(event);
    });
}

bool Input::Apply(const FingerEvent& event) {
    const bool begins = event.phase == TouchPhase::Began;
    const bool fromKey = event.id < 0;
    const auto touch = std::ranges::find(touches, event.id, &Touch::id);
    if (touch == touches.end()) {
        // A move or lift without a touch means nothing, as when the mouse moves with no button
        // down.
        if (!begins) return true;
        touches.push_back({.id = event.id, .position = event.position, .fromKey = fromKey});
        if (!fromKey) pointerPosition = event.position;
        return true;
    }
    if (touch->phase == TouchPhase::Began || touch->IsLifted()) return false;
    if (event.phase == TouchPhase::Moved) {
        // Moves within one frame add up: from 10 to 13 to 18 gives a delta of 8.
        touch->delta += event.position - touch->position;
        touch->position = pointerPosition = event.position;
    }
    // A second Began for a finger already down changes nothing.
    if (!begins) touch->phase = event.phase;
    return true;
}

}  // namespace brindlecot
