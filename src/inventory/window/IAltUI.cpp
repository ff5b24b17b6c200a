/*
 * Hands the owner to the inventory screen, whose instance must exist by then.
 */
#include "inventory/window/IAltUI.h"

#include "inventory/InventoryScreen.h"

namespace brindlecot {

void IAltUI::OpenWindow() {
    InventoryScreen::instance->ShowWindow(*this);
}

}  // namespace brindlecot
