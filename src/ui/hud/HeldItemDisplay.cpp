/*
 * Compares the held stack with the one last shown at each update, and touches only the widgets
 * whose content differs.
 */
#include "ui/hud/HeldItemDisplay.h"

#include "core/Localisation.h"
#include "engine/widgets/Widgets.h"
#include "inventory/PlayerInventory.h"
#include "player/control/HeldItem.h"

namespace brindlecot {

namespace {

constexpr float kPictureSize = 36;

}  // namespace

HeldItemDisplay::HeldItemDisplay() {
    auto& row = Add<Row>();
    currentItemImage = &row.Add<Picture>(Place::Size(kPictureSize, kPictureSize));
    currentItemName = &row.Add<Label>(Place::Width(kFit), "", Theme::kOverlay.OneLine());
    currentItemName->SetId("hud.held.name");
    currentItemText =
        &row.Add<Label>(Place::Width(kFit), "", Theme::kOverlay.OneLine().Coloured(Theme::kYellow));
    currentItemText->SetId("hud.held.text");
}

void HeldItemDisplay::Update(float /*seconds*/) {
    const ItemAndAmount& held = GetInventory().GetHeld();
    // Empty before the first update, so the first comparison always differs and fills all three
    // widgets.
    const std::optional<ItemAndAmount> before = std::exchange(shownHeld, held);
    if (before == held) return;
    currentItemText->SetText(HeldItem::GetText());
    // When only the amount changes, say from 12 to 11, the text above is renewed while picture and
    // name stay.
    if (before && before->item == held.item) return;
    currentItemImage->SetSprite(held.item->itemSprite);
    // An empty hand is still an item, one that reports IsEmpty, so the pointer is used without a
    // null check.
    currentItemName->SetText(held.item->IsEmpty() ? Text{} : TrName(held.item->itemName));
}

}  // namespace brindlecot
