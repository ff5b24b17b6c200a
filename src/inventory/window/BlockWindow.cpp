/*
 * Builds the frame of a window and keeps its contents up to date. WindowArea adds the contents and
 * hands over a refresh for what changes, which Update then runs in each frame. Slots of the same
 * store share one InventoryScript, made when the store is first shown.
 */
#include "inventory/window/BlockWindow.h"

#include "core/Localisation.h"
#include "engine/widgets/Widgets.h"
#include "inventory/widgets/Slot.h"
#include "world/BlockComponent.h"

namespace brindlecot {
namespace {

constexpr float kHeaderHeight = 64;
constexpr float kMargin = 16;
constexpr float kTitleSize = 28;
constexpr Place kHeaderPlace = Place::At(Align::Top, {}, {kStretch, kHeaderHeight});
constexpr Place kIconPlace = Place::At(Align::TopLeft, {20, 12}, {42, 42});

}  // namespace

BlockWindow::BlockWindow(IAltUI& owner, StackHand& hand)
    : owner(owner),
      hand(hand),
      title(Add<Picture>(kHeaderPlace, "ui_header")
                .Add<Label>(Place::Fill(kHeaderHeight, 4, kHeaderHeight, 2), Text{},
                            Theme::kTitle.Sized(kTitleSize))),
      page(Add(Place::Fill(kMargin, kHeaderHeight + Theme::kGap, kMargin, kMargin))),
      body(page.Add<Column>(Theme::kGap, Align::Centre)) {
    SetId("window");
    title.SetId("window.title");
    // An owner that is not a block has no title until SetTitle is called.
    if (const auto* block = dynamic_cast<const BlockComponent*>(&owner)) {
        SetTitle(TrName(block->GetBlock().itemName));
        Add<Picture>(kIconPlace, block->GetBlock().itemSprite);
    }
}

void BlockWindow::SetTitle(Text text) {
    title.SetText(std::move(text));
}

void BlockWindow::Update(float /*seconds*/) {
    // The refreshes may call into the owner, so they stop with it.
    if (!owner) return;
    for (const auto& refresh : refreshes) refresh();
}

// Stores are told apart by address. With stores of 3 and 5 slots shown in that order, slot 2 of
// the second becomes window.5, as 3 + 2. The owner must still be alive when a new grid is made.
void BlockWindow::AddSlotWidget(Widget& parent, SlotStore& store, int slot) {
    int firstNumber = 0;
    auto grid = grids.begin();
    for (; grid != grids.end() && &grid->GetStore() != &store; ++grid)
        firstNumber += grid->GetStore().GetSize();
    InventoryScript& inv = grid == grids.end() ? grids.emplace_back(*owner, store, hand.GetPlayer()) : *grid;
    parent.Add<Slot>(fmt::format("window.{}", firstNumber + slot), inv, slot, hand);
}

void BlockWindow::KeepCurrent(std::function<void()> refresh) {
    // A refresh must not call KeepCurrent itself, as the vector could move its elements while one
    // of them runs.
    refreshes.emplace_back(std::move(refresh))();
}

}  // namespace brindlecot
