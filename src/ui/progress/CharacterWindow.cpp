/*
 * Puts three tabs on the inventory screen and builds the pages behind two of them; crafting is the
 * screen's own panel. A press goes to Display, which notes the wanted page in `opening` and asks
 * the screen to show this window, and BuildWindow then selects the tab and fills the page.
 * PageShown and UiClosed bring the tabs back in line when something else is shown or the page
 * closes. Apart from that, the armour record is drawn on the player as six sprites.
 */
#include "ui/progress/CharacterWindow.h"

#include "core/CanvasOrder.h"
#include "core/DataManager.h"
#include "engine/graphics/SpriteRenderer.h"
#include "inventory/InventoryScreen.h"
#include "player/Player.h"
#include "player/character/SkinManager.h"
#include "save/GameManager.h"
#include "ui/progress/AchievementWindowUI.h"
#include "ui/progress/GuideUI.h"
#include "ui/progress/ProgressManager.h"
#include "ui/progress/Statistics.h"

namespace brindlecot {

namespace {

constexpr std::size_t kArmourSlots = 4;
constexpr Place kTab = Place::Size(72, 72);

// One sprite on the player: the armour slot that it shows and its offset from the player's object.
// Slots 1 and 3 feed two pieces each, mirrored in x.
struct ArmourPiece {
    std::size_t slot;
    Vec2 offset;
};

/// Head, arm, chest, foot, the other arm and the other foot.
constexpr std::array<ArmourPiece, 6> kArmourPieces{
    {{0, {0, 0.6f}}, {1, {0.2f, 0}}, {2, {0, 0}}, {3, {0.1f, -0.7f}}, {1, {-0.2f, 0}}, {3, {-0.1f, -0.7f}}}};

/// The worn skin, which may change while the page is open.
class Portrait final : public Picture {
    void Update(float /*seconds*/) override { SetSprite(SkinManager::instance->GetPreview()); }
};

}  // namespace

void CharacterWindow::OnCreate() {
    auto& record = ActiveSave().playerSave.charWindowSave;
    // A save without a record gets one of four slots here. UpdateCharacterArmour reads the record
    // without a check and relies on this.
    if (!record) record.emplace(kArmourSlots);
    // The pointer's distance from the first chapter is its index: the third chapter gives 2. With
    // no current chapter the index stays 0.
    if (const Chapter* chapter = GetProgress().FindCurrentChapter())
        lastChapterSelected = static_cast<std::size_t>(chapter - GetData().GetChapters().data());
    achievements = &GetObject().AddComponent<Canvas>(CanvasOrder::kWindow).Add<AchievementWindowUI>();

    const auto addTab = [this](Tab shown, const char* id, std::string_view icon) {
        return &InventoryScreen::instance->GetTabStrip().Add<Button>(kTab, id, Icon{icon},
                                                                     [this, shown] { Display(shown); });
    };
    characterTab = addTab(Tab::Character, "page.character", SkinManager::instance->GetIcon()->name);
    // The skin is changed from the character page itself, whose tab stays chosen meanwhile.
    SkinManager::instance->onSkinWorn.Listen(
        *this, [this] { characterTab->GetIcon().SetSprite(SkinManager::instance->GetIcon()); });
    craftingTab = addTab(Tab::Crafting, "page.crafting", "workbench");
    guideTab = addTab(Tab::Guide, "page.guide", "icon_book");
    // Needs the three tabs made above, and so does PageShown, which the screen can call once
    // SetTabs has run.
    Select(Tab::Crafting);
    InventoryScreen::instance->SetTabs(*this);
}

void CharacterWindow::PageShown(const IAltUI* shown) {
    // This window marks its own tab in BuildWindow. Another window leaves no tab marked, and no
    // window at all means crafting.
    if (shown != this) Select(shown ? Tab::None : Tab::Crafting);
}

void CharacterWindow::Display(Tab wanted) {
    InventoryScreen& screen = *InventoryScreen::instance;
    if (wanted == tab) return;
    if (wanted == Tab::Crafting) return screen.ReturnToCrafting();
    // Kept apart from `tab`, which UiClosed sets to Crafting: the choice survives if the old page
    // is closed before the new one is built.
    opening = wanted;
    screen.ShowWindow(*this);
}

void CharacterWindow::Select(Tab selected) {
    tab = selected;
    characterTab->SetSelected(tab == Tab::Character);
    craftingTab->SetSelected(tab == Tab::Crafting);
    guideTab->SetSelected(tab == Tab::Guide);
}

void CharacterWindow::BuildWindow(BlockWindow& window) {
    Select(opening);
    if (tab == Tab::Character) {
        window.SetTitle(Tr("Character"));
        return BuildCharacterPage(window.GetPage());
    }
    window.SetTitle(Tr("Guide"));
    window.SetLarge();
    // The guide is made anew on each opening. It reports the chapter it shows, so the next one
    // starts there.
    window.GetPage().Add<GuideUI>(lastChapterSelected,
                                  [this](std::size_t selection) { lastChapterSelected = selection; });
}

void CharacterWindow::UiClosed() {
    Select(Tab::Crafting);
    achievements->Hide();
}

void CharacterWindow::BuildCharacterPage(Widget& page) {
    auto& halves = page.Add<Row>();
    auto& figure = halves.Add<Column>(Place::Width(230));
    figure.Add<Picture>(Place::Fill(), "ui_inset").Add<Portrait>(Place::Fill(Theme::kPadding));
    figure.Add<Button>("character.skin", Tr("Change skin"),
                       [] { SkinManager::instance->SetupSkinChangeWindow(); });
    figure.Add<Button>("character.achievements", Tr("Achievements"), [this] { achievements->Activate(); });

    auto& list = halves.Add<Panel>(Place::Fill(), "ui_panel_dark")
                     .Add<ScrollView>(Place::Fill(20, 14, 10, 16), "character.stats")
                     .Add<Column>(Place::At(Align::TopLeft, {}, {-14, kFit}), 6.0f);
    for (std::string& line :
         ListStatistics(*ProgressManager::instance, GameManager::instance->GetTimePlayed()))
        list.Add<Label>(Place::Height(kFit), std::move(line),
                        Theme::kBody.Coloured(Theme::kCream).WithMarkup());
}

void CharacterWindow::UpdateCharacterArmour() {
    const SavedSlots& slots = ActiveSave().playerSave.charWindowSave->items;
    for (std::size_t i = 0; i < kArmourPieces.size(); ++i) {
        const auto [slot, offset] = kArmourPieces[i];
        // The pieces are made on the first update and reused; `i` also sets their sorting order.
        if (!armourRenderers[i]) {
            SceneObject& piece = Player::instance->GetObject().CreateChild("Armour", offset);
            armourRenderers[i] = &piece.AddComponent<SpriteRenderer>(nullptr);
            armourRenderers[i]->SetSorting(SortingLayer::Character, static_cast<int>(i));
        }
        // A slot beyond the record or without a known item gives null, which leaves the piece
        // blank.
        const ItemBase* item = slot < slots.size() ? GetData().GetItemByID(slots[slot].itemID) : nullptr;
        armourRenderers[i]->SetSprite(item ? item->itemSprite : nullptr);
    }
}

}  // namespace brindlecot
