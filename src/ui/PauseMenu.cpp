/*
 * Builds the pause window once and shows or hides it through SetShown. The options panel is made
 * at the first showing and then kept, so the options button always finds one. Its listeners join
 * the effects manager and the game's actions to the switches. The two exits save first and differ
 * in where they lead.
 */
#include "ui/PauseMenu.h"

#include "core/CanvasOrder.h"
#include "core/Scenes.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Widgets.h"
#include "environment/EffectsManager.h"
#include "save/GameManager.h"
#include "ui/OptionsPanel.h"
#include "ui/ProfileButtons.h"
#include "ui/SavingExit.h"

namespace brindlecot {
namespace {

constexpr Vec2 kWindowSize{660, kFit};

/// The tutorial's annex scenes, which lead back to it when left. This game registers none (see
/// core/Scenes.h), so leaving any world leads to the menu.
constexpr std::array kTutorialAnnexes{5, 6};

}  // namespace

void PauseMenu::OnCreate() {
    canvas = &GetObject().AddComponent<Canvas>(CanvasOrder::kPause);
    window = &canvas->Add<Dialog>("pause", Tr("Paused"), kWindowSize, actions.resume);
    window->SetVisible(false);

    auto& column = window->GetBody().Add<Column>(Place::Height(kFit));
    // Resume closes the dialog instead of just hiding it, so it takes the same way out as the
    // dialog's own closing.
    column.Add<Button>(
        Place::Height(84), "pause.resume", Tr("Resume"), [this] { window->Close(); }, ButtonStyle::Primary);
    auto& tools = column.Add<ButtonPair>();
    tools.AddButton("pause.options", Tr("Options"), "icon_gear", [this] { options->Show(); });
    tools.AddButton("pause.screenshot", Tr("Screenshot"), "icon_camera", [this] { OnScreenShot(); });
    column.Add<ProfileButtons>("pause");
    auto& exits = column.Add<ButtonPair>();
    exits.AddButton("pause.main_menu", Tr("Main menu"), "icon_home", MainMenu);
    exits.AddButton("pause.quit", Tr("Quit game"), "icon_power", SaveAndQuit);
}

void PauseMenu::SetShown(bool shown) {
    if (!shown) {
        // Close, unlike SetVisible, runs the panel's onClose, which writes the settings. Hiding it
        // would lose the changes from the store.
        if (options && options->IsVisible()) options->Close();
        return window->SetVisible(false);
    }
    // Must come before the window shows, since its options button uses the pointer unchecked.
    if (!options) AddOptions();
    window->Show();
}

void PauseMenu::AddOptions() {
    // The panel calls these listeners while it is being made, so EffectsManager::instance must
    // exist by the first showing. An action that is not set passes on as an empty listener, which
    // the panel skips.
    options = &canvas->Add<OptionsPanel>(OptionsPanel::Listeners{
        .effects = [](bool on) { EffectsManager::instance->toggleEffectOn(on); },
        .effectsVolume = [](float decibels) { EffectsManager::instance->setMasterVolume(decibels); },
        .vibration = actions.setVibration,
        .lighting = actions.setLighting,
        .autoJump = actions.setAutoJump,
    });
}

void PauseMenu::OnScreenShot() {
    // With nothing to share through, the tap leaves the menu open.
    if (!actions.shareScreenshot) return;
    // The menu goes first, so that it does not cover the game in the picture.
    SetShown(false);
    actions.shareScreenshot("#BrindlecotMobile");
}

void PauseMenu::MainMenu() {
    // Scene 5 or 6 would lead to the tutorial, and any other index leads to the menu.
    const bool inAnnex = std::ranges::count(kTutorialAnnexes, GameManager::instance->GetSceneIndex()) > 0;
    SaveAndExitTo(inAnnex ? Scenes::kTutorial : Scenes::kMenu);
}

}  // namespace brindlecot
