/*
 * Lists the chapters first and then the trackers that have an achievement, with the progress of
 * each. Activate must be called to show the window: it rebuilds the rows from GetData and
 * ProgressManager, and the list is not filled again until the next call. AddRow decides whether a
 * row is done, and only then gives it a share button.
 */
#include "ui/progress/AchievementWindowUI.h"

#include "core/DataManager.h"
#include "core/Localisation.h"
#include "ui/progress/ProgressManager.h"
#include "ui/progress/ProgressRow.h"
#include "ui/sharing/ScreenShotSystem.h"

namespace brindlecot {

AchievementWindowUI::AchievementWindowUI()
    : Dialog("trophies", Tr("Achievements"), {820, 660}),
      infoObjectParent(GetBody()
                           .Add<ScrollView>("trophies.list")
                           .Add<Column>(Place::At(Align::TopLeft, {}, {-14, kFit}), 8.0f)) {
    SetVisible(false);
}

void AchievementWindowUI::Activate() {
    const ProgressManager& progress = *ProgressManager::instance;
    infoObjectParent.RemoveChildren();
    for (const Chapter& chapter : GetData().GetChapters()) {
        AddRow(
            chapter.achievementSprite, chapter.chapterTitle, Tr(chapter.milestone ? "Milestone" : "Chapter"),
            static_cast<float>(progress.CountDone(chapter)), static_cast<int>(chapter.progressItems.size()),
            [&chapter] { ScreenShotSystem::instance->ShareChapter(chapter); });
    }
    for (const TrackerWrapper& tracker : GetData().GetTrackers()) {
        if (!tracker.HasAchievement()) continue;
        // A tracker that is not IsVisible is listed without its info text; its figures are still
        // passed on.
        AddRow(tracker.achievementSprite, tracker.achievementDisplayName,
               tracker.IsVisible ? Tr(tracker.statDisplayName) : Text(), progress.GetStat(tracker.eventName),
               tracker.numRequired, [&tracker] {
                   ScreenShotSystem::instance->ShareAchivementScreenShot(tracker.achievementDisplayName);
               });
    }
    Show();
}

void AchievementWindowUI::AddRow(const Sprite* image, const std::string& name, Text info, float reached,
                                 int required, Button::Action share) {
    // Taken before the row is added, so numbering starts at 0. Rows without a button use up a
    // number too: with rows 0 and 2 done, the ids end in 0 and 2.
    const std::string id = fmt::format("trophies.share.{}", infoObjectParent.GetChildren().size());
    const bool done = reached >= static_cast<float>(required);
    auto& row = infoObjectParent.Add<ProgressRow>(Place::Height(84), image, TrName(name), std::move(info));
    if (done) row.GetLine().Add<Button>(id, Icon{"icon_share"}, std::move(share));
    row.SetProgress(done, reached, required);
}

}  // namespace brindlecot
