/*
 * Lays out a slot widget for each bag slot and, along the bottom, the splitter row. The slots are
 * given the player's own inventories and hand, and the stepper reads and changes the amount in
 * `StackManager`, so the panel keeps no item state of its own.
 */
#include "inventory/widgets/BagPanel.h"

#include "engine/widgets/Widgets.h"
#include "inventory/PlayerInventory.h"
#include "inventory/StackManager.h"
#include "inventory/widgets/Slot.h"
#include "inventory/widgets/Stepper.h"

namespace brindlecot {
namespace {

constexpr int kColumns = 6;
constexpr float kMargin = 14;
constexpr float kSlotGap = 6;
constexpr Place kSplitterPlace = Place::At(Align::Bottom, {0, -10}, {-20, 88});
constexpr Place kArrowPlace = Place::Size(28, 28);
constexpr Place kRulePlace = Place::Size(2, 56);

}  // namespace

BagPanel::BagPanel(PlayerInventory& player, StackManager& splitter) {
    SetSize(kSize);
    // The width of 490 less two margins of 14 and five gaps of 6 leaves 432, or 72 for each of the
    // six columns; wider slots need a larger `kSize`.
    auto& grid =
        Add<GridLayout>(Place::Fill(kMargin), kColumns, Vec2{Theme::kSlotSize, Theme::kSlotSize}, kSlotGap);
    for (int slot = 0; slot < PlayerInventory::kBagSlots; ++slot) {
        grid.Add<Slot>(fmt::format("bag.{}", slot), player.GetBag(), slot, player.GetHand());
    }
    AddSplitter(player, splitter);
}

void BagPanel::AddSplitter(PlayerInventory& player, StackManager& splitter) {
    auto& row = Add<Picture>(kSplitterPlace, "ui_inset").Add<Row>(kSlotGap + 2);
    const auto addSlot = [&](const char* id, int slot, Text hint) {
        row.Add<Slot>(id, player.GetSplitter(), slot, player.GetHand()).SetHint(std::move(hint));
    };
    // The slot numbers come from `StackManager`, because the slot a stack lies in decides how it
    // is split.
    addSlot("split.custom", StackManager::kCustomInput, Tr("Split"));
    row.Add<Stepper>(
        "split", [&splitter] { return splitter.GetSplitAmount(); },
        [&splitter] { splitter.DecreaseSplitAmount(); }, [&splitter] { splitter.IncreaseSplitAmount(); });
    row.Add<Picture>(kRulePlace, "ui_white", Theme::kMuted.WithAlpha(0.3f));
    addSlot("split.half", StackManager::kHalfInput, Tr("Halve"));
    row.Add<Picture>(kArrowPlace, "icon_arrow_right");
    addSlot("split.output", StackManager::kOutput, Tr("Take"));
}

}  // namespace brindlecot
