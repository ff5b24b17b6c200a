/*
 * Builds the main menu's widgets once, in OnCreate, and then reacts to button presses. The options
 * and info windows take the place of the play panel: Open hides the panel, and the callback that
 * each window got in OnCreate shows it again. The world list opens without hiding it. A scene
 * started from here ends the menu's work, as StartLoadingScene lets just one through.
 */
#include "ui/menu/MainMenuUI.h"

#include "core/CanvasOrder.h"
#include "core/Scenes.h"
#include "core/VolumeControl.h"
#include "engine/Engine.h"
#include "engine/widgets/Widgets.h"
#include "services/Services.h"
#include "ui/OpenLink.h"
#include "ui/OptionsPanel.h"
#include "ui/ProfileButtons.h"
#include "ui/TitleScreen.h"
#include "ui/menu/DropItemsOption.h"
#include "ui/menu/InfoWindow.h"
#include "ui/menu/LoadingScreen.h"
#include "ui/menu/WorldSelect.h"

namespace brindlecot {
namespace {

/// Their keys are "tip.1" and up.
constexpr int kTipCount = 12;
constexpr double kSocialAppSeconds = 1;

/// The menu has no effects manager, but its buttons click.
void ApplyStoredEffectsVolume() {
    VolumeControl(VolumeControl::Kind::Effects).LoadStored();
}

}  // namespace

void MainMenuUI::OnCreate() {
    mainPanel = &GetObject().AddComponent<Canvas>(CanvasOrder::kMenu).Add();
    auto& screen = mainPanel->Add<TitleScreen>("menu");
    playPanel = &screen.GetControls();
    // worldSelect is still null here. The handler reads it when the button is pressed, by which
    // time OnCreate has set it.
    screen.AddPlayButton(Tr("Play"), [this] { worldSelect->Open(); });
    AddPlayPanel();
    AddCornerButtons(screen);

    // The stored volume may have been changed in the options, so it is loaded again when they
    // close.
    auto& options = mainPanel->Add<OptionsPanel>(OptionsPanel::Listeners{}, [this] {
        ApplyStoredEffectsVolume();
        playPanel->Show();
    });
    options.GetGameplayColumn().Add<DropItemsOption>();
    optionsMenu = &options;
    infoWindow = &mainPanel->Add<InfoWindow>([this] { playPanel->Show(); });
    worldSelect = &GetObject().AddComponent<WorldSelect>(*mainPanel);

    ApplyStoredEffectsVolume();
    DisplayTip();
    EventManager::StartListening(Events::kLanguageChanged, *this, [this] { DisplayTip(); });
    Request(Call::AppState);
}

void MainMenuUI::AddPlayPanel() {
    auto& pair = playPanel->Add<ButtonPair>();
    pair.AddButton("menu.tutorial", Tr("Tutorial"), "icon_book",
                   [this] { StartLoadingScene(Scenes::kTutorial); });
    pair.AddButton("menu.options", Tr("Options"), "icon_gear", [this] { Open(*optionsMenu); });
    playPanel->Add<ProfileButtons>("menu");
    playPanel->Add(Place::Height(Theme::kGap));

    auto& tip = playPanel->Add<Picture>(Place::Height(132), "ui_panel").Add<Row>(Place::Fill(18, 10, 20, 10));
    tip.Add<Picture>(Place::Size(52, 52), "icon_bulb");
    tipText = &tip.Add<Label>(Place::Fill(), "", Theme::kText.Sized(19).Left());
    tipText->SetId("menu.tip");
}

void MainMenuUI::AddCornerButtons(Widget& screen) {
    auto& row = screen.Add<Row>(Place::At(Align::TopRight, {-20, 20}, {kFit, Theme::kTouchSize}));
    row.Add<Button>("menu.social", Icon{"icon_friends"}, [this] { StartRoutine(OpenSocialPage()); });
    row.Add<Button>("menu.chat", Icon{"icon_chat"}, [] { OpenLink(Link::ChatInvite); });
    row.Add<Button>("menu.info", Icon{"icon_info"}, [this] { Open(*infoWindow); });
}

void MainMenuUI::Open(Dialog& window) {
    playPanel->Hide();
    window.Show();
}

void MainMenuUI::DisplayTip() {
    // Drawing starts at 0 and the keys at 1, so a draw of 0 gives "tip.1". A change of language
    // also comes through here, and so draws a new tip.
    tipText->SetText(Tr(fmt::format("tip.{}", 1 + GetEngine().GetRandom().Range(0, kTipCount))));
}

Routine MainMenuUI::OpenSocialPage() {
    // Cleared before the link opens, so that an earlier pause does not count as the app taking
    // over.
    leftApp = false;
    LinkService& links = GetServices().GetLinks();
    links.Open(links.GetAddress(Link::SocialApp));
    co_await Wait::Seconds(kSocialAppSeconds);
    if (!leftApp) OpenLink(Link::SocialPage);
}

void MainMenuUI::StartLoadingScene(int sceneIndex) {
    // The exchange returns the old value: false for the first call, which goes on, and true for a
    // later one, which ends here. Nothing resets the flag.
    if (std::exchange(isLoading, true)) return;
    mainPanel->SetVisible(false);
    GetObject().CreateChild("LoadingScreen").AddComponent<LoadingScreen>(sceneIndex, handover);
}

}  // namespace brindlecot
