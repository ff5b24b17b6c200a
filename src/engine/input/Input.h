#pragma once

#include <array>
#include <functional>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace brindlecot {

/// What the player is doing in this frame. A device, the driver or a test reports events at any time;
/// they take effect when the next frame begins.
class Input {
public:
    /// Answers where on the screen a key presses, if anywhere.
    using KeyLocator = std::function<std::optional<Vec2>(KeyCode)>;

    /// The fingers that are down or were lifted in this frame, oldest first.
    std::span<const Touch> GetTouches() const { return touches; }
    /// The same without the keys that press a button as a touch would: the touches that move the world.
    auto GetFingers() const { return GetTouches() | std::views::filter(std::not_fn(&Touch::fromKey)); }
    /// Where the last finger or the mouse was seen, in screen pixels.
    Vec2 GetPointerPosition() const { return pointerPosition; }
    /// The secondary mouse button is down, or went down and up again, in this frame.
    bool IsSecondaryHeld() const { return secondaryHeld; }
    /// The wheel's turn in this frame, in notches away from the player.
    float GetWheel() const { return current.wheel; }
    /// The wheel as a pinch: by how many pixels two fingers would have spread in this frame.
    float GetWheelPinch() const;
    /// Takes this frame's wheel turn, so that it is no pinch.
    void ConsumeWheel() { current.wheel = 0; }
    /// The UTF-8 text typed in this frame, with Backspace, Enter and Escape as their control characters.
    const std::string& GetTypedText() const { return current.typed; }

    /// While text is being typed, keys press no buttons.
    void SetTyping(bool value) { typing = value; }
    bool IsTyping() const { return typing; }
    void SetKeyLocator(KeyLocator locator) { keyLocator = std::move(locator); }

    /// Finger ids are not negative; positions are screen pixels.
    void FingerDown(int id, Vec2 position);
    void FingerMove(int id, Vec2 position);
    void FingerUp(int id);
    /// Lifts every finger and key without completing what they were doing.
    void CancelFingers();
    /// Lifts one finger in the same way.
    void CancelFinger(int id);
    /// Several physical keys share a code: its button stays held until the last of them is released.
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    void Type(std::string_view text) { next.typed += text; }
    /// Types the text, while there is typing, but none of its control characters, so that a pasted line
    /// break or tab is not taken for Enter or Backspace.
    void Paste(std::string_view text);
    /// A byte that types no character of its own: a line break, a tab, Backspace, Escape, Delete.
    static constexpr bool IsControlCharacter(char byte) {
        return static_cast<unsigned char>(byte) < ' ' || byte == '\x7f';
    }
    void Hover(Vec2 position) { pointerPosition = position; }
    void TurnWheel(float notches) { next.wheel += notches; }
    void SetSecondaryDown(bool down) {
        secondaryDown = down;
        next.secondaryPressed |= down;
    }

    void BeginFrame();

private:
    struct FingerEvent {
        int id;
        TouchPhase phase;
        Vec2 position;
    };
    struct FrameEvents {
        std::string typed;
        float wheel = 0;
        bool secondaryPressed = false;
    };

    /// False when the event has to wait, because its finger already began or ended in this frame.
    bool Apply(const FingerEvent& event);
    int& HeldCount(KeyCode key);

    std::vector<Touch> touches;
    std::vector<FingerEvent> pending;
    std::vector<FingerEvent> spareEvents;  ///< Empty; kept for its memory.
    FrameEvents current;
    FrameEvents next;
    Vec2 pointerPosition;
    KeyLocator keyLocator;
    std::array<int, kKeyCodeCount> keysHeld{};  ///< Physical keys down, for each code that holds a button.
    bool secondaryDown = false;                 ///< As the device last reported it.
    bool secondaryHeld = false;
    bool typing = false;
};

}  // namespace brindlecot
