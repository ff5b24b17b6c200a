/*
 * Sets up the size and pointer catching of a control, and keeps the held flag from press to
 * release.
 */
#include "engine/widgets/Control.h"

namespace brindlecot {

Control::Control(std::string id) : Widget(std::move(id)) {
    SetPlace(Place::Height(Theme::kTouchSize));
    SetCatchesPointer(true);
}

bool Control::OnPress(const PointerEvent& /*event*/) {
    pressed = true;
    return true;
}

void Control::OnRelease(const PointerEvent& /*event*/) {
    pressed = false;
}

}  // namespace brindlecot
