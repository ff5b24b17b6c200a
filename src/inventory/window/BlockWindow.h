#pragma once

#include <deque>
#include <functional>

#include "engine/widgets/Panel.h"
#include "inventory/InventoryScript.h"
#include "inventory/window/IAltUI.h"
#include "inventory/window/WindowArea.h"

namespace brindlecot {

class StackHand;

/// The window of a block, or a page of the inventory screen: a title over a body of at least 630 x 480.
class BlockWindow final : public Panel {
public:
    BlockWindow(IAltUI& owner, StackHand& hand);

    void SetTitle(Text text);
    /// A column that keeps its contents in the middle of the window.
    WindowArea GetBody() { return {*this, body}; }
    /// All the room under the title, for a page that lays itself out.
    Widget& GetPage() const { return page; }

    /// A large window takes the bag's place as well: all the width beside the tabs.
    void SetLarge() { large = true; }
    bool IsLarge() const { return large; }

    /// Null once the owner has been destroyed.
    IAltUI* GetOwner() const { return owner.Get(); }

private:
    friend class WindowArea;

    void Update(float seconds) override;
    void AddSlotWidget(Widget& parent, SlotStore& store, int slot);
    /// Runs it now and in every frame, for as long as the owner lives.
    void KeepCurrent(std::function<void()> refresh);

    Handle<IAltUI> owner;
    StackHand& hand;
    Label& title;
    Widget& page;
    Widget& body;
    /// A deque, as each slot keeps a reference to its grid while more grids are added.
    std::deque<InventoryScript> grids;
    std::vector<std::function<void()>> refreshes;
    bool large = false;
};

}  // namespace brindlecot
