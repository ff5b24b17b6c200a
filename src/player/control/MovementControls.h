#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace brindlecot {

class Player;
class Widget;

/// Moves the body by the on-screen buttons that lie under the fingers, so a thumb can slide from one to the
/// next. In a creative world a double tap on the jump button switches flight.
class MovementControls final : public Component {
public:
    struct Buttons {
        Handle<Widget> leftButton;
        Handle<Widget> rightButton;
        Handle<Widget> jumpButton;
        Handle<Widget> crouchButton;
    };

    explicit MovementControls(Player& player) : m_Character(player) {}

    void SetButtons(const Buttons& value) { buttons = value; }

    /// One frame of the buttons.
    void Steer();
    /// One frame without them.
    void StandStill();

    bool IsCrouching() const { return crouch; }

private:
    struct Presses {
        float horizontalMovement = 0;
        bool jump = false;
        bool crouch = false;
    };

    Presses ReadButtons() const;
    void PressCrouch();
    void JumpPressed();
    void JumpReleased();
    void EndDoubleTap();

    Player& m_Character;
    Buttons buttons;
    bool crouch = false;
    bool crouchHeld = false;
    bool jumpHeld = false;
    /// The jump button has been let go for long enough since the first tap.
    bool jumpLetGo = false;
};

}  // namespace brindlecot
