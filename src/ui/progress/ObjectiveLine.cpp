/*
 * Works out its text afresh at each update: the next open objective of the current chapter, or the
 * notice of a reward once that chapter has none left.
 */
#include "ui/progress/ObjectiveLine.h"

#include "core/Localisation.h"
#include "ui/progress/ProgressRow.h"
#include "ui/progress/ProgressManager.h"

namespace brindlecot {

ObjectiveLine::ObjectiveLine(Action onClick) : Button("hud.objective", Icon{"icon_gift"}, std::move(onClick)) {
    SetPlace(Place::Size(kFit, Theme::kTouchSize));
    GetLabel().SetStyle(Theme::kText.Sized(20).OneLine());
}

void ObjectiveLine::Update(float /*seconds*/) {
    const Chapter* chapter = GetProgress().FindCurrentChapter();
    if (!chapter) return SetVisible(false);
    const ProgressItem* objective = GetProgress().FindNextObjective(*chapter);
    SetStyle(objective ? ButtonStyle::Plain : ButtonStyle::Selected);
    // FindCurrentChapter gives a chapter that is unfinished or has a reward waiting, so no open
    // objective here means the reward.
    if (objective) return ShowObjective(*objective);
    GetIcon().SetSprite("icon_gift");
    SetText(Localised("A reward is waiting!"));
}

void ObjectiveLine::ShowObjective(const ProgressItem& objective) {
    std::string words = LocalisedName(objective.title);
    // A single step shows no count; with 3 of 5 reached, "  3/5" follows the name.
    if (const int required = objective.objectiveNumRequired; required > 1)
        words += "  " + FormatCount(GetProgress().GetStat(objective.eventName), required);
    GetIcon().SetSprite(objective.image);
    SetText(std::move(words));
}

}  // namespace brindlecot
