/*
 * Turns SDL events into calls on the engine and its input. PollDeviceEvents first matches SDL's
 * text input to whether there is typing, then empties the event queue; WaitForDeviceEvent handles
 * at most one event and leaves text input as it is. Both go through OnEvent, which picks a handler
 * by type. Finger and key presses wait in Input for its next frame, while focus, pause and quit
 * reach the engine at once.
 */
#include "engine/input/DeviceEvents.h"

#include <SDL.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/graphics/Graphics.h"
#include "engine/input/Input.h"

namespace brindlecot {
namespace {

// Touch fingers are numbered from 1 up, so none can be mistaken for the mouse, nor for a key,
// whose id is negative.
constexpr int kMouseFinger = 0;
/// SDL's finger ids are 64 bits wide; they are folded into the ints that follow the mouse's.
constexpr Uint64 kFingerIdRange = 1 << 30;

// Scancodes name places on the keyboard, so W, A, S and D keep their layout under the hand
// whatever letters are printed there.
std::optional<KeyCode> ToKeyCode(SDL_Scancode scancode) {
    switch (scancode) {
        case SDL_SCANCODE_A:
        case SDL_SCANCODE_LEFT: return KeyCode::Left;
        case SDL_SCANCODE_D:
        case SDL_SCANCODE_RIGHT: return KeyCode::Right;
        case SDL_SCANCODE_W:
        case SDL_SCANCODE_SPACE:
        case SDL_SCANCODE_UP: return KeyCode::Up;
        case SDL_SCANCODE_S:
        case SDL_SCANCODE_DOWN: return KeyCode::Down;
        case SDL_SCANCODE_ESCAPE: return KeyCode::Escape;
        case SDL_SCANCODE_KP_ENTER:
        case SDL_SCANCODE_RETURN: return KeyCode::Enter;
        case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
        default: return std::nullopt;
    }
}

Vec2 ToPixels(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

void OnFinger(Input& input, const SDL_TouchFingerEvent& event) {
    // Only a touch screen's positions correspond to places in the window; those of a trackpad do
    // not.
    const bool isScreen = SDL_GetTouchDeviceType(event.touchId) == SDL_TOUCH_DEVICE_DIRECT;
    // SDL can report the mouse as a touch too, which would press everything a second time beside
    // OnMouseButton.
    if (event.touchId == SDL_MOUSE_TOUCHID || !isScreen) return;
    // The unsigned cast comes before the remainder, so a negative SDL id cannot give a negative
    // result. Ids run from 1 to 2^30 and fit an int; SDL's 5 and 2^30 + 5 both become 6.
    const int id = kMouseFinger + 1 + static_cast<int>(static_cast<Uint64>(event.fingerId) % kFingerIdRange);
    // SDL gives touches as fractions of the window: 0.5 across a screen 800 pixels wide becomes
    // 400.
    const Vec2 position = Vec2{event.x, event.y} * GetEngine().GetGraphics().GetScreenSize();
    if (event.type == SDL_FINGERDOWN) input.FingerDown(id, position);
    if (event.type == SDL_FINGERMOTION) input.FingerMove(id, position);
    if (event.type == SDL_FINGERUP) input.FingerUp(id);
}

void OnMouseButton(Input& input, const SDL_MouseButtonEvent& event) {
    // SDL also imitates a mouse for touches. OnFinger has already had those, so they are dropped
    // here.
    if (event.which == SDL_TOUCH_MOUSEID) return;
    const bool down = event.state == SDL_PRESSED;
    if (event.button == SDL_BUTTON_RIGHT) input.SetSecondaryDown(down);
    if (event.button != SDL_BUTTON_LEFT) return;
    if (down) {
        input.FingerDown(kMouseFinger, ToPixels(event.x, event.y));
    } else {
        input.FingerUp(kMouseFinger);
    }
}

void OnMouseMotion(Input& input, const SDL_MouseMotionEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID) return;
    const Vec2 position = ToPixels(event.x, event.y);
    // Hover moves the pointer even with no button down, when Input drops the FingerMove below for
    // want of a touch.
    input.Hover(position);
    input.FingerMove(kMouseFinger, position);
}

// Unlike ToKeyCode this goes by the key's symbol, so Ctrl+V follows the letter V on the player's
// layout.
bool IsPaste(const SDL_Keysym& keysym) {
    return (keysym.sym == SDLK_v && (keysym.mod & KMOD_CTRL) != 0) ||
           (keysym.sym == SDLK_INSERT && (keysym.mod & KMOD_SHIFT) != 0);
}

void Paste(Input& input) {
    // SDL allocates the clipboard's text and wants it back through SDL_free, not delete.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    if (text) input.Paste(text.get());
}

void OnKey(Input& input, const SDL_KeyboardEvent& event) {
    // Tested before the key map, which knows neither V nor Insert. Repeats are not filtered, so
    // holding the keys pastes again.
    if (event.state == SDL_PRESSED && input.IsTyping() && IsPaste(event.keysym)) return Paste(input);
    const auto key = ToKeyCode(event.keysym.scancode);
    if (!key) return;
    // Releases pass even during typing, so a button pressed before the typing began is still let
    // go.
    if (event.state == SDL_RELEASED) {
        input.KeyUp(*key);
    } else if (event.repeat == 0 || input.IsTyping()) {
        // Repeats count only for typing, where a held Backspace goes on deleting. Elsewhere they
        // would raise Input's held count: a press and two repeats make 3, and the single release
        // would leave the button down.
        input.KeyDown(*key);
    }
}

void OnWindow(Engine& engine, const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // A release that happens while another window has the focus may not be reported here,
            // so nothing may stay held.
            engine.GetInput().CancelFingers();
            engine.NotifyFocus(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            engine.NotifyPause(false);
            engine.NotifyFocus(true);
            break;
        case SDL_WINDOWEVENT_MINIMIZED: engine.NotifyPause(true); break;
        // Window managers differ in which of these, and of focus, they send on the way back.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: engine.NotifyPause(false); break;
        default: break;
    }
}

void OnEvent(Engine& engine, const SDL_Event& event) {
    Input& input = engine.GetInput();
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: OnFinger(input, event.tfinger); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: OnMouseButton(input, event.button); break;
        case SDL_MOUSEMOTION: OnMouseMotion(input, event.motion); break;
        // The precise value keeps the fractions of a notch that smooth wheels and trackpads send.
        case SDL_MOUSEWHEEL: input.TurnWheel(event.wheel.preciseY); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: OnKey(input, event.key); break;
        case SDL_TEXTINPUT: input.Type(event.text.text); break;
        case SDL_WINDOWEVENT: OnWindow(engine, event.window); break;
        case SDL_QUIT: engine.Quit(); break;
        default: break;
    }
}

/// An input method must not swallow the movement keys, nor an on-screen keyboard show, unless there is
/// typing.
void FollowTyping(const Input& input) {
    // SDL's own state is compared, so starting and stopping happen only when typing changes.
    const bool active = SDL_IsTextInputActive() == SDL_TRUE;
    if (input.IsTyping() && !active) SDL_StartTextInput();
    if (!input.IsTyping() && active) SDL_StopTextInput();
}

}  // namespace

void PollDeviceEvents() {
    Engine& engine = GetEngine();
    FollowTyping(engine.GetInput());
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) OnEvent(engine, event);
}

void WaitForDeviceEvent() {
    constexpr int kPatienceMs = 100;
    // Zero means that the time ran out and `event` was not filled in.
    if (SDL_Event event; SDL_WaitEventTimeout(&event, kPatienceMs) != 0) OnEvent(GetEngine(), event);
}

}  // namespace brindlecot
