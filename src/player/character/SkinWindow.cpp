/*
 * Lays out the cards, the description and the confirm button, and sends each click to SkinManager.
 * The manager keeps the pick and calls back into Highlight and UpdateSkinDisplay, so the window
 * holds no selection of its own.
 */
#include "player/character/SkinWindow.h"

#include "core/DataManager.h"
#include "core/Localisation.h"
#include "player/character/SkinManager.h"

namespace brindlecot {
namespace {

constexpr Vec2 kWindowSize{940, 548};

Text Describe(const SkinBase& skin) {
    // The function keeps a reference to the skin, so the skin has to outlive the text.
    return Text::From([&skin] {
        return fmt::format("{} <color=#FDDC0E>{}</color> {}", Localised("skinChange1"),
                           LocalisedName(skin.productName), Localised("skinChange2"));
    });
}

}  // namespace

SkinWindow::SkinWindow(SkinManager& manager)
    : Dialog("skins", Tr("Change skin"), kWindowSize, [&manager] { manager.CloseSkinChangeWindow(); }) {
    auto& rows = GetBody().Add<Column>(16.0f);
    auto& cards = rows.Add<Row>(Place::Height(SkinDisplayer::kSize.y));
    for (const SkinBase& skin : GetData().GetSkins()) {
        const Place place = Place::Size(SkinDisplayer::kSize.x, SkinDisplayer::kSize.y);
        // `skin` refers to the element in the game's data, not to a copy in the loop, so the
        // action can still use it after the loop has ended.
        skinDisplays.push_back(
            &cards.Add<SkinDisplayer>(place, skin, [&manager, &skin] { manager.SelectSkin(skin); }));
    }
    // Stays empty until UpdateSkinDisplay is called, which SkinManager does right after adding the
    // window.
    skinDesc = &rows.Add<Panel>(Place::Height(56), "ui_panel_dark")
                    .Add<Label>(Place::Fill(8), Text(), Theme::kText.Coloured(Theme::kCream).WithMarkup());
    confirmButton = &rows.Add<Button>(
        Place::Size(300, 68), "skins.confirm", Tr("Wear it"), [&manager] { manager.ConfirmAndWearSkin(); },
        ButtonStyle::Primary);
}

void SkinWindow::UpdateSkinDisplay(const SkinBase* selectedSkin) {
    if (!selectedSkin) {
        for (SkinDisplayer* card : skinDisplays) card->ShowSelection(nullptr);
    }
    skinDesc->SetText(selectedSkin ? Describe(*selectedSkin) : Tr("skinChange3"));
    // Matches ConfirmAndWearSkin, which does nothing without a pick.
    confirmButton->SetInteractable(selectedSkin != nullptr);
}

void SkinWindow::Highlight(const SkinBase& skin) {
    for (SkinDisplayer* card : skinDisplays) card->ShowSelection(&skin);
}

}  // namespace brindlecot
