/*
 * Turns the fingers on the screen into one Move call a frame. Steer reads which buttons lie under
 * the fingers, compares them with the jumpHeld and crouchHeld of the frame before to find fresh
 * presses, and stores the new values only after that. Named timers pace the crouch toggle and
 * recognise a double tap on the jump button.
 */
#include "player/control/MovementControls.h"

#include "core/EventManager.h"
#include "core/Stats.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetSystem.h"
#include "player/Player.h"
#include "player/body/PlayerMovement.h"
#include "save/GameManager.h"

namespace brindlecot {

namespace {

constexpr double kCrouchPause = 0.4;
constexpr double flightDoubleTapTime = 0.4;
constexpr double flightDoubleTapGapTime = 0.02;

constexpr std::string_view kWaitForButton = "WaitForButton";
constexpr std::string_view kJumpTimeEnd = "JumpTimeEnd";
constexpr std::string_view kJumpGapTimeEnd = "JumpGapTimeEnd";

}  // namespace

void MovementControls::Steer() {
    const Presses presses = ReadButtons();
    if (presses.horizontalMovement != 0) Track(Stats::kMove);
    if (presses.jump) {
        Track(Stats::kJump);
        if (!jumpHeld) JumpPressed();
    } else {
        JumpReleased();
    }
    // In flight the body crouches only while the button is held. Otherwise a fresh press flips the
    // flag, which then stays until the next one.
    if (m_Character.GetMovement().flightEnabled) {
        crouch = presses.crouch;
    } else if (presses.crouch && !crouchHeld) {
        // A press toggles once: toggling again every pause while the button is held would bob the body up
        // and down under a finger that means to stay down.
        PressCrouch();
    }
    jumpHeld = presses.jump;
    crouchHeld = presses.crouch;
    m_Character.Move(presses.horizontalMovement, crouch, presses.jump);
}

void MovementControls::StandStill() {
    m_Character.Move(0, crouch, false);
}

MovementControls::Presses MovementControls::ReadButtons() const {
    Presses presses;
    for (const Touch& touch : GetEngine().GetInput().GetTouches()) {
        const Widget* widget = GetEngine().GetWidgets().HitTest(touch.position);
        if (!widget) continue;
        // With fingers on both directions, the later touch in the list wins.
        if (buttons.leftButton == widget) presses.horizontalMovement = -1;
        if (buttons.rightButton == widget) presses.horizontalMovement = 1;
        presses.jump |= buttons.jumpButton == widget;
        presses.crouch |= buttons.crouchButton == widget;
    }
    return presses;
}

void MovementControls::PressCrouch() {
    // A second press within 0.4 seconds of the last toggle is ignored.
    if (HasTimer(kWaitForButton)) return;
    crouch = !crouch;
    Track(Stats::kCrouch);
    StartTimer(kWaitForButton, kCrouchPause, [] {});
}

// A first tap at 0 s opens a window until 0.4 s. Let go at 0.1 s, the button sets jumpLetGo at
// about 0.12 s, and a press from then until the window closes flips flight.
void MovementControls::JumpPressed() {
    if (jumpLetGo) {
        EndDoubleTap();
        bool& flightEnabled = m_Character.GetMovement().flightEnabled;
        flightEnabled = !flightEnabled;
    } else if (GameManager::instance->IsCreative() && !HasTimer(kJumpTimeEnd)) {
        StartTimer(kJumpTimeEnd, flightDoubleTapTime, [this] { EndDoubleTap(); });
    }
}

void MovementControls::JumpReleased() {
    // Runs on every frame without a jump press, so it must not restart a gap timer that is already
    // running.
    if (!HasTimer(kJumpTimeEnd) || HasTimer(kJumpGapTimeEnd)) return;
    StartTimer(kJumpGapTimeEnd, flightDoubleTapGapTime, [this] { jumpLetGo = true; });
}

void MovementControls::EndDoubleTap() {
    // Both timers must go: a gap timer left running would set jumpLetGo after the window closed,
    // and the next single press would switch flight.
    CancelTimer(kJumpTimeEnd);
    CancelTimer(kJumpGapTimeEnd);
    jumpLetGo = false;
}

}  // namespace brindlecot
