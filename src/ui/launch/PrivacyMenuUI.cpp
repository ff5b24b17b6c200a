/*
 * Goes straight to the main menu when the player has been through this screen before, and
 * otherwise offers the play buttons and the privacy notice. A press on play starts loading the
 * menu and asks for consent side by side. The two meet in consentAnswered: the loaded scene is
 * held back until the consent callback sets it.
 */
#include "ui/launch/PrivacyMenuUI.h"

#include "core/CanvasOrder.h"
#include "core/Scenes.h"
#include "core/StoredSettings.h"
#include "core/text/Languages.h"
#include "core/text/LocalisationManager.h"
#include "core/text/LocalisedText.h"
#include "engine/widgets/Widgets.h"
#include "ui/OpenLink.h"
#include "ui/TitleScreen.h"
#include "ui/launch/PrivacyManager.h"

namespace brindlecot {
namespace {

bool WasAcceptedBefore() {
    using namespace StoredSettings;
    if (!kPrivacyAccepted.Exists()) kPrivacyAccepted.SetOn(false);
    // All three are needed. A player who accepted but left before answering the consent dialog,
    // for example, has no stored consent and sees this screen again.
    return kPrivacyAccepted.IsOn() && kLanguageInt.Exists() && PrivacyManager::HasGivenGDPRConsent();
}

void AddPrivacyNotice(Widget& column) {
    column.Add(Place::Height(Theme::kGap));
    auto& card = column.Add<Picture>(Place::Height(190), "ui_panel");
    card.Add<LocalisedText>(Place::Fill(24, 12, 24, 92), "launch.notice",
                            Theme::kBody.Sized(20).Aligned(TextAlign::Centre));
    card.Add<Button>(Place::At(Align::Bottom, {0, -20}, {340, 64}), "launch.privacy", Tr("Privacy policy"),
                     [] { OpenLink(Link::PrivacyPolicy); });
}

}  // namespace

void PrivacyMenuUI::OnFirstFrame() {
    auto& canvas = GetObject().AddComponent<Canvas>(CanvasOrder::kMenu);
    if (WasAcceptedBefore()) {
        // Covers the screen in black while the menu loads.
        canvas.Add<Panel>(kBlack);
        return GetEngine().GetScenes().LoadScene(Scenes::kMenu);
    }
    auto& screen = canvas.Add<TitleScreen>("launch");
    AddPlayButtons(screen);
    AddPrivacyNotice(screen.GetControls());
}

void PrivacyMenuUI::AddPlayButtons(TitleScreen& screen) {
    const int language = SpokenLanguage(LocalisationManager::Get().GetLanguageInt());
    screen.AddPlayButton(language == kEnglish ? Tr("Play") : std::string(kLanguages[language].invitation),
                         [this] { PlayPressed(); });
    // In English one button is enough; in another language a second one offers English.
    if (language == kEnglish) return;
    screen.GetControls().Add<Button>(Place::Height(72), "launch.play_english",
                                     std::string(kLanguages[kEnglish].invitation),
                                     [this] { PlayPressedEnglish(); });
}

void PrivacyMenuUI::PlayPressed() {
    StoredSettings::kPrivacyAccepted.SetOn(true);
    StoredSettings::Save();
    // The exchange returns true from the second press on, so the scene change starts once, while
    // the consent request below is made on each press.
    if (!std::exchange(isLoading, true)) {
        StartRoutine(
            ReplaceScene(GetObject().GetScene(), Scenes::kMenu, handover, [this](const SceneLoad& load) {
                // Asked repeatedly as the load goes on: hold until there is an answer, then hand
                // over, and finish once the load is done.
                if (load.done) return LoadStep::Arrived;
                return consentAnswered ? LoadStep::HandOver : LoadStep::Hold;
            }));
    }
    m_privacyManager.TryShowConsentWindow([self = Handle(*this)] {
        if (self) self->consentAnswered = true;
    });
}

void PrivacyMenuUI::PlayPressedEnglish() {
    // Comes first, so that the language is already chosen when PlayPressed asks for consent and
    // starts the load.
    LocalisationManager::Get().LanguageSelected(kEnglish);
    PlayPressed();
}

}  // namespace brindlecot
