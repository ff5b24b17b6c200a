#pragma once

#include "engine/widgets/LinearLayout.h"

namespace brindlecot {

/// The main menu's switch for losing one's items on death, with a tooltip. It stores every change at once.
class DropItemsOption final : public Column {
public:
    DropItemsOption();
};

}  // namespace brindlecot
