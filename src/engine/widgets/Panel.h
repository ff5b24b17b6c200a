#pragma once

#include "engine/widgets/Picture.h"

namespace brindlecot {

/// A background that stops fingers: "ui_panel" (cream), "ui_card" (white, for list rows), "ui_inset" (sunken
/// sand), "ui_panel_dark", "ui_pill", "ui_slot" or "ui_slot_selected".
class Panel : public Picture {
public:
    explicit Panel(std::string_view spriteName = "ui_panel") : Picture(spriteName) {
        SetCatchesPointer(true);
    }
    /// A flat sheet of colour.
    explicit Panel(Colour colour) : Picture("ui_white", colour) { SetCatchesPointer(true); }
};

}  // namespace brindlecot
