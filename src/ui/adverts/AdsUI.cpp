/*
 * Links the advert button to a window where one reward is picked and confirmed. A new offer fills
 * the carousel and decides whether the button shows; pressing the button builds the cells from
 * that offer. Selecting a cell enables the confirm button, which passes the selection to
 * onConfirm.
 */
#include "ui/adverts/AdsUI.h"

#include "core/CanvasOrder.h"
#include "core/Localisation.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Markup.h"
#include "ui/RewardCell.h"
#include "ui/adverts/AdCarousel.h"

namespace brindlecot {

void AdsUI::OnCreate() {
    adButton = &holder.Add<Button>(Place::Fill(), "hud.adverts", Text{}, [this] { AdButtonPressed(); });
    adButton->Add<Picture>(Place::At(Align::Left, {12, -2}, {44, 44}), "icon_gift");
    carousel = &adButton->Add<AdCarousel>(Place::Fill(62, 4, 8, 8));
    adButton->SetVisible(false);
    BuildWindow();
}

void AdsUI::BuildWindow() {
    auto& canvas = GetObject().AddComponent<Canvas>(CanvasOrder::kWindow);
    rewardSelectionObject =
        &canvas.Add<Dialog>("adverts", Tr("Free gifts"), Vec2{760, kFit}, [this] { ItemDeselected(); });
    rewardSelectionObject->SetVisible(false);

    auto& rows = rewardSelectionObject->GetBody().Add<Column>(Place::Height(kFit));
    rewardItemGrid = &rows.Add<GridLayout>(Place::Height(kFit), 0, Vec2{96, 96}, Theme::kGap);
    constexpr TextStyle kChoice{.size = 24, .colour = Theme::kWhite, .markup = true};
    rewardText =
        &rows.Add<Panel>(Place::Height(72), "ui_panel_dark").Add<Label>(Place::Fill(10), Text{}, kChoice);
    rewardText->SetId("adverts.text");
    description = &rows.Add<Label>(Place::Height(84), Text{}, Theme::kCaption);
    confirmButton = &rows.Add<Button>(
        Place::Size(440, 72), "adverts.confirm", Tr("Watch an advert"),
        [this] { ComfirmationButtonPressed(); }, ButtonStyle::Primary);
    confirmButton->SetIcon("icon_play");
    // Sets the starting texts and disables the confirm button, so it must follow the creation of
    // all three widgets.
    ItemDeselected();
}

void AdsUI::RefreshCarouselItems(std::vector<ItemAndAmount> rewards) {
    offer = std::move(rewards);
    // Reads the member, since the parameter has just been moved from.
    carousel->SetRewards(offer);
    adButton->SetVisible(!offer.empty());
}

void AdsUI::AdButtonPressed() {
    // Cells are rebuilt at each press, so an offer that changes while the window is open shows
    // only at the next press. Each cell keeps its own copy of its reward and does not depend on
    // the offer staying the same.
    rewardItemGrid->RemoveChildren();
    for (std::size_t i = 0; i < offer.size(); ++i) {
        rewardItemGrid->Add<RewardCell>(
            fmt::format("adverts.{}", i), offer[i],
            [this, reward = offer[i]](ItemCell& slot) { ItemSelected(reward, slot); });
    }
    rewardSelectionObject->Show();
}

void AdsUI::ComfirmationButtonPressed() {
    // Must come before Close: the dialog holds ItemDeselected as its callback, and that empties
    // itemSelected. The listener gets a reference to this member, so it has to copy what it keeps.
    onConfirm(itemSelected);
    rewardSelectionObject->Close();
}

void AdsUI::ItemSelected(const ItemAndAmount& reward, ItemCell& slot) {
    // Runs first, because it clears the old outline and selection and disables the button again.
    ItemDeselected();
    itemSelected = reward;
    selectedItemSlot = slot;
    slot.SetOutline(true);
    const std::string& name = reward.item->itemName;
    // The label reads markup, so the name is escaped to keep its characters from acting as tags.
    rewardText->SetText(fmt::format("{} {} <color=#FDDC0E>{}</color>", Localised("adsItemPicked"),
                                    reward.amount, EscapeMarkup(LocalisedName(name))));
    description->SetText(Tr(name));
    confirmButton->SetInteractable(true);
}

void AdsUI::ItemDeselected() {
    // The handle is tested because reopening the window removes the cells it may point to.
    if (selectedItemSlot) selectedItemSlot->SetOutline(false);
    itemSelected = {};
    rewardText->SetText(Tr("adsStarting"));
    description->SetText({});
    confirmButton->SetInteractable(false);
}

}  // namespace brindlecot
