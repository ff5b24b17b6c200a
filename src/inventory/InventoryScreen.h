#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "inventory/window/BlockWindow.h"

namespace brindlecot {

class RecipeManager;
class StackManager;
class Tooltip;

/// The tabs of the screen, told whenever another page takes the right side: the window of `shown`, or the
/// crafting panel for null.
class IPageTabs {
public:
    virtual ~IPageTabs() = default;
    virtual void PageShown(const IAltUI* shown) = 0;
};

/// The toolbar, and the screen that opens above it: the bag, the splitter and the tooltip on the left, the
/// crafting panel or a window on the right. It alone knows whether the inventory is open; the player's
/// controller hears of every change through `IInventoryUser`. Add it after the `PlayerInventory`.
class InventoryScreen final : public Component, public Singleton<InventoryScreen> {
public:
    /// The toolbar lies in the middle of the bottom edge, `kMargin` above it.
    static constexpr Vec2 kToolbarSize{736, 96};
    static constexpr float kMargin = 12;

    InventoryScreen() : Singleton(this) {}

    bool IsOpen() const;
    /// Opens on the crafting panel or the creative list. It counts as "Use Inventory", and starts a survival
    /// world on the BLOCKS tab until "Craft Oak Planks" is met.
    void Open();
    /// Opens with the recipes that need a workbench as well.
    void OpenFromBench();
    /// Closes the window too, and leaves the workbench. The close button and Escape do this.
    void Close();

    /// Puts the owner's window in place of the crafting panel or of another window, and opens the screen.
    void ShowWindow(IAltUI& owner);
    /// Back to the crafting panel, at the workbench if the screen was opened there. As on every closing,
    /// what lies in the splitter and the output slot falls at the player's feet.
    void CloseWindow();
    /// The same, from the crafting tab: on the BLOCKS tab while the world is new to crafting, as `Open` does.
    void ReturnToCrafting();

    /// Hides the toolbar and the screen without closing anything, as for a pause or a screenshot.
    void SetHidden(bool hidden);

    /// A column under the close button, 72 wide, for the tabs that switch between pages.
    Widget& GetTabStrip() const { return *tabStrip; }
    void SetTabs(IPageTabs& value) { tabs = value; }
    Tooltip& GetTooltip() const { return *tooltip; }
    RecipeManager& GetRecipes() const { return *recipes; }
    StackManager& GetSplitter() const { return *splitter; }

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void OnAppPause(bool paused) override;
    void OnAppFocus(bool focused) override;

    void BuildFrame(Widget& frame);
    void OpenOnCrafting();
    void ShowCrafting();
    void SetOpen(bool open);
    void RemoveWindow();
    void EmptyCraftSlots();

    RecipeManager* recipes = nullptr;
    StackManager* splitter = nullptr;
    Widget* root = nullptr;
    Widget* screen = nullptr;
    Widget* pages = nullptr;
    Widget* bagSide = nullptr;
    Widget* craftingPanel = nullptr;
    Widget* tabStrip = nullptr;
    Tooltip* tooltip = nullptr;
    Handle<BlockWindow> window;
    Handle<IPageTabs> tabs;
};

}  // namespace brindlecot
