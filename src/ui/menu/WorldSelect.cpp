/*
 * Shows the saved worlds as a row of cards in a dialog, and carries the player's requests to
 * WorldSaveManager. Open fills the row, closing the window empties it, and a change is shown by
 * building the row anew. The delete check and the blocker are children of the window, built once
 * and then shown or hidden. The manager can call back through IWorldList to refresh the list or to
 * update the blocker's text.
 */
#include "ui/menu/WorldSelect.h"

#include <fmt/ranges.h>

#include "core/EventManager.h"
#include "core/Localisation.h"
#include "core/text/LocalisedText.h"
#include "engine/scene/Handle.h"
#include "engine/widgets/Widgets.h"
#include "save/WorldSaveManager.h"
#include "ui/ButtonPair.h"
#include "ui/menu/CloudButton.h"
#include "ui/menu/WorldCreatePanel.h"
#include "ui/menu/WorldSaveContainer.h"

namespace brindlecot {
namespace {

constexpr Vec2 kWindowSize{1160, 592};
/// Lowered from the middle, to clear the menu's corner buttons, which would otherwise stand against its
/// close button.
constexpr Vec2 kWindowOffset{0, 40};
constexpr float kFooterHeight = 76;
constexpr float kSpinDegreesPerSecond = 270;
// Names the timer that hides the blocker, so that ToggleBlocker can cancel what
// UpdateBlockerAndCloseAfterX started.
constexpr std::string_view kHideBlocker = "HideBlocker";

void AddNewWorldEntry(Widget& row, Button::Action action) {
    auto& entry =
        row.Add<Button>(Place::Width(WorldSaveContainer::kWidth), "worlds.new", "", std::move(action));
    auto& column = entry.Add<Column>(Place::Fill(Theme::kPadding), Theme::kGap, Align::Centre);
    column.Add<Picture>(Place::Size(104, 104), "icon_plus");
    column.Add<LocalisedText>(Place::Height(80), "New world", Theme::kText.Sized(28));
}

}  // namespace

void WorldSelect::OnCreate() {
    window = &parent.Add<Dialog>("worlds", Tr("Your worlds"), kWindowSize, [this] { ClearList(); });
    window->GetFrame().SetPlace(Place::At(Align::Centre, kWindowOffset, kWindowSize));
    window->SetVisible(false);
    Widget& body = window->GetBody();
    m_containerParent =
        &body.Add<ScrollView>(Place::Fill(0, 4, 0, kFooterHeight), "worlds.list", Axis::Horizontal)
             .Add<Row>(16.0f);
    body.Add<CloudButton>(Place::At(Align::Bottom, {}, {440, Theme::kTouchSize}), "worlds.pull",
                          Tr("Fetch cloud saves"), [this] { PullCloudData(); })
        .GetButton()
        .SetIcon("icon_cloud_down");
    AddDeleteCheck();
    AddBlocker();
    // Comes last, because the manager may then call RefreshList or the blocker's update, which
    // need the widgets built above.
    WorldSaveManager::instance->SetWorldList(*this);
}

void WorldSelect::AddDeleteCheck() {
    m_deleteCheckWindow = &window->Add<Dialog>("delete", Tr("Delete this world?"), Vec2{680, kFit});
    m_deleteCheckWindow->SetVisible(false);
    auto& column = m_deleteCheckWindow->GetBody().Add<Column>(Place::Height(kFit));
    deleteCheckName = &column.Add<Label>(Place::Height(64), "", Theme::kTitle);
    column.Add<LocalisedText>(Place::Height(76), "worlds.delete_warning",
                              Theme::kBody.Aligned(TextAlign::Centre));
    auto& buttons = column.Add<ButtonPair>();
    buttons.AddButton("delete.cancel", Tr("Keep it"), "icon_back", [this] { OpenDeleteCheck(false); });
    buttons.AddButton("delete.confirm", Tr("Delete"), "icon_bin", [this] { OnDeleteConfirmed(); })
        .SetStyle(ButtonStyle::Danger);
}

void WorldSelect::AddBlocker() {
    m_blockerObject = &window->Add<Panel>(Theme::kScrim);
    m_blockerObject->SetVisible(false);
    auto& column =
        m_blockerObject->Add<Picture>(Place::Size(620, 240), "ui_panel").Add<Column>(Place::Fill(28));
    column.Add<Picture>(Place::Size(84, 84), "icon_spinner").SetSpin(kSpinDegreesPerSecond);
    m_loadingText = &column.Add<Label>(Place::Fill());
    m_loadingText->SetId("worlds.blocker");
}

// A damaged file is not listed, but its name stays taken, so the player is told why it is missing.
void WorldSelect::Open() {
    window->Show();
    RefreshList();
    const std::vector<std::string>& unreadable = WorldSaveManager::instance->GetUnreadableSaves();
    // Two damaged worlds A and B are named in one message, as "A, B" with the language's own
    // separator.
    if (!unreadable.empty())
        SendMessage(Localised("save.unreadable", fmt::format("{}", fmt::join(unreadable, Localised(", ")))));
}

void WorldSelect::CloseWindow() {
    window->Close();
}

// Adds to whatever the row holds, so the row has to be cleared first, as RefreshList does. With no
// worlds the row has just the new-world entry.
void WorldSelect::PopulateWorldSelectWindow() {
    for (const auto& world : WorldSaveManager::instance->GetAllSavesAsWorldData()) {
        m_containerParent->Add<WorldSaveContainer>(world, *this);
    }
    AddNewWorldEntry(*m_containerParent, [this] { PromptNewSave(); });
}

void WorldSelect::ClearList() {
    m_containerParent->RemoveChildren();
}

void WorldSelect::RefreshList() {
    ClearList();
    PopulateWorldSelectWindow();
}

void WorldSelect::PromptNewSave() {
    // A fresh panel each time, which starts without a name and removes itself when closed.
    window->Add<WorldCreatePanel>(*this);
}

void WorldSelect::PromptDelete(const std::string& saveName) {
    // Kept as a copy: the argument belongs to a card, and the cards can be rebuilt before the
    // player confirms.
    m_deleteSavePromptName = saveName;
    deleteCheckName->SetText(WorldSaveContainer::CaptionOf(saveName));
    OpenDeleteCheck(true);
}

void WorldSelect::OpenDeleteCheck(bool open) {
    open ? m_deleteCheckWindow->Show() : m_deleteCheckWindow->Hide();
}

void WorldSelect::OnDeleteConfirmed() {
    WorldSaveManager::instance->DeleteSave(m_deleteSavePromptName);
    RefreshList();
    OpenDeleteCheck(false);
}

void WorldSelect::PullCloudData() {
    ToggleBlocker(Localised("LOADING CLOUD SAVES..."));
    // The blocker may be gone when the pull ends, which the handle tells. It is hidden directly,
    // as ToggleBlocker would show it again if a timer had already hidden it.
    WorldSaveManager::instance->PullAllCloudSaves([blocker = Handle(m_blockerObject)] {
        if (blocker) blocker->Hide();
    });
}

void WorldSelect::ToggleBlocker(const std::string& text) {
    // A hide left over from an earlier message would otherwise cut short the blocker shown now.
    CancelTimer(kHideBlocker);
    if (m_blockerObject->IsVisible()) return m_blockerObject->Hide();
    m_loadingText->SetText(text);
    m_blockerObject->Show();
}

void WorldSelect::UpdateBlockerAndCloseAfterX(const std::string& text, float closeAfterX) {
    // A message that comes once the blocker is hidden is dropped rather than bringing it back.
    if (!m_blockerObject->IsVisible()) return;
    m_loadingText->SetText(text);
    StartTimer(kHideBlocker, closeAfterX, [this] { m_blockerObject->Hide(); });
}

}  // namespace brindlecot
