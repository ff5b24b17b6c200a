#pragma once

namespace brindlecot {

class BlockWindow;

/// A component, usually a block, whose window takes the crafting panel's place in the inventory screen.
class IAltUI {
public:
    virtual ~IAltUI() = default;

    /// Fills the window, afresh at every opening. A block's window is titled with its name already.
    virtual void BuildWindow(BlockWindow& window) = 0;

    /// The player has changed one of the stores that the window shows.
    virtual void ItemsUpdated() {}

    /// Not called on an owner that has been destroyed; its window closes by itself.
    virtual void UiClosed() {}

protected:
    /// Shows the window, opening the inventory screen if need be.
    void OpenWindow();
};

}  // namespace brindlecot
