#pragma once

#include "core/interfaces/BlockInterfaces.h"
#include "support/GameTest.h"

namespace brindlecot {

/// A flat world, with short cuts to the player's grids.
class InventoryTest : public FlatWorldTest {
protected:
    static SlotStore& Bag() { return GetInventory().GetBag().GetStore(); }
    static SlotStore& Toolbar() { return GetInventory().GetToolbar().GetStore(); }
    static SlotStore& Output() { return GetInventory().GetOutput().GetStore(); }
    static SlotStore& Splitter() { return GetInventory().GetSplitter().GetStore(); }
    static InventoryScreen& Screen() { return *InventoryScreen::instance; }

    void Open() {
        Screen().Open();
        driver->RunFrames(1);
    }

    void TapBlock(Cell cell) {
        BlockAt<IInteractable>(cell).Interact(ItemBase::Empty(), 0);
        driver->RunFrames(1);
    }

    /// Leaves the finger down on `to`, dragging what it lifted at `from`.
    void Carry(int finger, const Target& from, const Target& to) {
        driver->Down(finger, from);
        driver->RunFrames(1);
        driver->Move(finger, to);
        driver->RunFrames(1);
    }

    void Release(int finger) {
        driver->Up(finger);
        driver->RunFrames(2);
    }
};

MATCHER(IsEmptySlot, "is empty") {
    return arg.IsEmpty();
}

}  // namespace brindlecot
