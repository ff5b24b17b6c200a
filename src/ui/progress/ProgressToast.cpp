/*
 * Keeps a single card that starts hidden and is refilled for each announcement. The listeners
 * registered in OnCreate pick the heading, name, picture and badge; Announce rebuilds the card
 * with them and starts the timer that hides it again.
 */
#include "ui/progress/ProgressToast.h"

#include "core/CanvasOrder.h"
#include "core/Localisation.h"
#include "engine/audio/Audio.h"
#include "engine/widgets/Widgets.h"
#include "player/control/PlayerController.h"
#include "ui/progress/ProgressManager.h"

namespace brindlecot {
namespace {

constexpr std::string_view kHide = "Hide";
constexpr double kSecondsShown = 4;
constexpr Place kCard = Place::At(Align::Top, {60, 96}, {440, 80});
constexpr Place kPicture = Place::Size(52, 52);

void Chime() {
    GetEngine().GetAudio().PlayOneShot("objective_done");
}

}  // namespace

void ProgressToast::OnCreate() {
    card = &GetObject().AddComponent<Canvas>(CanvasOrder::kWindow).Add<Picture>(kCard, "ui_panel_dark");
    card->SetVisible(false);
    // GetProgress and the player controller below are dereferenced at once, so both have to exist
    // before this component is created.
    GetProgress().onObjectiveCompleted.Listen(*this, [this](const ProgressItem& objective) {
        Announce("Objective done", objective.title, objective.image, "icon_tick");
        Chime();
    });
    // No chime here, as ProgressManager::Celebrate plays a sound of its own for the chapter.
    GetProgress().onChapterCompleted.Listen(*this, [this](const Chapter& chapter) {
        Announce("Chapter complete!", chapter.chapterTitle, chapter.achievementSprite, "icon_gift");
    });
    GetProgress().onAchievementReached.Listen(*this, [this](const TrackerWrapper& tracker) {
        Announce("Achievement unlocked", tracker.achievementDisplayName, tracker.achievementSprite, "icon_trophy");
        Chime();
    });
    PlayerController::instance->onScreenChanged.Listen(*this, [this] {
        // A pause takes the card away early and leaves its timer alone.
        if (PlayerController::instance->IsGamePaused()) card->SetVisible(false);
    });
}

void ProgressToast::Announce(std::string_view headingKey, std::string_view name, const Sprite* picture,
                             std::string_view badge) {
    card->RemoveChildren();
    auto& row = card->Add<Row>(Place::Fill(18, 8, 18, 8));
    row.Add<Picture>(kPicture, picture);
    auto& words = row.Add<Column>(0.0f);
    words.Add<Label>(Tr(headingKey), Theme::kCaption.Coloured(Theme::kYellow).OneLine()).SetId("toast.heading");
    words.Add<Label>(TrName(name), Theme::kText.Coloured(Theme::kCream).OneLine()).SetId("toast.name");
    row.Add<Picture>(kPicture, badge);
    card->Show();
    // The old timer has to go: with one announcement at 0 seconds and the next at 3, it would hide
    // the second card at 4, after a single second.
    CancelTimer(kHide);
    StartTimer(kHide, kSecondsShown, [this] { card->Hide(); });
}

}  // namespace brindlecot
