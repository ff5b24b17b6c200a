/*
 * Asks for a new world's name and mode and hands them to WorldSaveManager. The mode buttons act as
 * one choice, kept in `selected`. Submitting the name field and pressing the confirm button both
 * run TryCreateWorld, and the save manager answers through a callback. On success the world list
 * is rebuilt and the dialog closes; a refusal leaves it open with the typed name.
 */
#include "ui/menu/WorldCreatePanel.h"

#include "core/EventManager.h"
#include "core/text/LocalisedText.h"
#include "engine/widgets/Widgets.h"
#include "save/WorldFiles.h"
#include "save/WorldSaveManager.h"
#include "ui/menu/WorldSelect.h"

namespace brindlecot {
namespace {

struct Mode {
    const char* id;
    std::string_view icon;
    std::string_view nameKey;
    std::string_view textKey;
};

// The order is that of the toggles: a mode's place here is the index given to AddToggle, so
// creative must stay at CREATIVE_INDEX.
constexpr std::array kModes{
    Mode{"create.survival", "icon_survival", "SURVIVAL", "create.survival"},
    Mode{"create.creative", "icon_star", "CREATIVE", "create.creative"},
};

constexpr Vec2 kWindowSize{800, kFit};

}  // namespace

WorldCreatePanel::WorldCreatePanel(WorldSelect& worldSelect)
    : Dialog("create", Tr("New world"), kWindowSize, [this] { Remove(); }), m_worldSelect(worldSelect) {
    auto& column = GetBody().Add<Column>(Place::Height(kFit), 18.0f);
    m_nameInputField = &column.Add<TextField>(Place::Height(72), "create.name", Tr("Name your world"));
    m_nameInputField->onSubmit = [this](const std::string&) { TryCreateWorld(); };
    auto& modes = column.Add<Row>(Place::Height(236), 16.0f);
    m_toggles = {AddToggle(modes, 0), AddToggle(modes, CREATIVE_INDEX)};
    column.Add<Button>(
        Place::Size(360, 76), "create.confirm", Tr("Create world"), [this] { TryCreateWorld(); },
        ButtonStyle::Primary);
    // Marks the first mode, as `selected` starts at 0. The toggles must be filled by now, since
    // their pointers are followed.
    OnToggleChanged(selected);
    m_nameInputField->Focus();
}

WorldCreatePanel::ModeToggle WorldCreatePanel::AddToggle(Widget& row, int index) {
    const Mode& mode = kModes[index];
    auto& button = row.Add<Button>(Place::Fill(), mode.id, "", [this, index] { OnToggleChanged(index); });
    auto& column = button.Add<Column>(Place::Fill(18), 2.0f);
    column.Add<Picture>(Place::Size(64, 64), mode.icon);
    column.Add<LocalisedText>(Place::Height(44), mode.nameKey);
    column.Add<LocalisedText>(Place::Fill(), mode.textKey, Theme::kBody.Sized(18).Aligned(TextAlign::Centre));
    return {&button, &button.Add<Picture>(Place::At(Align::TopRight, {-14, 14}, {44, 44}), "icon_tick")};
}

void WorldCreatePanel::OnToggleChanged(int toggleIndex) {
    selected = toggleIndex;
    for (const ModeToggle& toggle : m_toggles) {
        const bool isSelected = &toggle == &m_toggles[selected];
        toggle.button->SetSelected(isSelected);
        toggle.tick->SetVisible(isSelected);
    }
}

void WorldCreatePanel::TryCreateWorld() {
    const std::string& name = m_nameInputField->GetText();
    // Only this fault is caught here. Whatever else may stop the creation comes back as the
    // callback's error.
    if (WorldFiles::CheckName(name) == WorldFiles::NameFault::NotPlain)
        return RefuseName("create.needs_name");
    WorldSaveManager::instance->CreateNewSave(
        name, selected == CREATIVE_INDEX,
        [this](bool success, const std::string& error) { HandleCreateSaveCallback(success, error); });
}

void WorldCreatePanel::HandleCreateSaveCallback(bool success, const std::string& error) {
    if (!success) return RefuseName(error);
    // The list is refreshed first, because Close runs the callback that removes this dialog.
    m_worldSelect.RefreshList();
    Close();
}

void WorldCreatePanel::RefuseName(std::string_view reason) {
    SendMessage(reason);
    m_nameInputField->Focus();
}

}  // namespace brindlecot
