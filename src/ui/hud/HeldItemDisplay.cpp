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
    const ItemBase* item = GetInventory().GetHeld().item;
    currentItemText->SetText(HeldItem::GetText());
    if (std::exchange(shownItem, item) == item) return;
    currentItemImage->SetSprite(item->itemSprite);
    currentItemName->SetText(item->IsEmpty() ? Text{} : TrName(item->itemName));
}

}  // namespace brindlecot
