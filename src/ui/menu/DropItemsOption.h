#pragma once

#include "engine/widgets/LinearLayout.h"

namespace brindlecot {

class Toggle;

/// The main menu's switch for losing one's items on death, with a tooltip. It stores every change at once.
class DropItemsOption final : public Column {
public:
    DropItemsOption();

private:
    /// Keeps the help button at the end where the switch's name begins, so that the switch lines up with the
    /// others in either direction of script.
    void Update(float seconds) override;

    Row& row;
    const Toggle& toggle;
};

}  // namespace brindlecot
