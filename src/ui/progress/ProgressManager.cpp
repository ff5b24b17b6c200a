/*
 * Turns reported amounts into progress. Tracking adds to the saved stat, unlocks an achievement
 * when its threshold is crossed and marks the objective of the same name done; a newly done
 * objective leads to a check of the chapters. OnCreate runs the same check on the loaded save
 * before it starts listening. Stats, objectives, collected rewards and milestone times live in the
 * save record, while the set of completed chapters is kept in memory and worked out again at each
 * start.
 */
#include "ui/progress/ProgressManager.h"

#include <cmath>

#include "core/DataManager.h"
#include "core/EffectNames.h"
#include "core/EventManager.h"
#include "engine/graphics/ParticleSystem.h"
#include "environment/VFXManager.h"
#include "environment/creatures/MobManager.h"
#include "inventory/PlayerInventory.h"
#include "save/GameManager.h"
#include "ui/hud/UIManager.h"
#include "world/WorldManager.h"

namespace brindlecot {

namespace {

constexpr float kFanfareVolume = 0.8f;

// A name that is missing from the map counts as not set.
bool IsSet(const OrderedMap<std::string, bool>& flags, std::string_view name) {
    const bool* flag = flags.Find(name);
    return flag && *flag;
}

}  // namespace

void ProgressManager::OnCreate() {
    for (const Chapter& chapter : GetData().GetChapters()) {
        // Only names the save does not know yet are added as false; flags that were loaded keep
        // their value.
        for (const ProgressItem& objective : chapter.progressItems)
            saved.SavedObjectives.FindOrAdd(objective.eventName, false);
        saved.ChaptersRewarded.FindOrAdd(chapter.chapterTitle, false);
    }
    // Comes after the loop because the index keeps views of the keys that the loop may add.
    IndexObjectives(saved);
    // Here the unlocking is done up front, and CompletedChapter skips it, so the spawner is not
    // started a second time.
    if (testSettings) {
        UIManager::instance->EnableLayerUI();
        MobManager::instance->StartSpawner();
    }
    // Has to run while setupComplete is still false, or chapters finished in an earlier session
    // would be celebrated again at each load.
    CheckCompletion();
    setupComplete = true;

    // The map stores pointers to the trackers, so the data manager's array must stay in place
    // while this object lives.
    for (const TrackerWrapper& tracker : GetData().GetTrackers()) trackers.Set(tracker.eventName, &tracker);
    EventManager::StartListeningWithStringFloat(
        Events::kTracking, *this,
        [this](std::string_view eventName, float num) { Tracking(eventName, num); });
}

float ProgressManager::GetStat(std::string_view eventName) const {
    const float* total = saved.SavedStats.Find(eventName);
    return total ? *total : 0;
}

bool ProgressManager::IsDone(const ProgressItem& objective) const {
    return IsSet(saved.SavedObjectives, objective.eventName);
}

int ProgressManager::CountDone(const Chapter& chapter) const {
    return static_cast<int>(std::ranges::count_if(
        chapter.progressItems, [this](const ProgressItem& objective) { return IsDone(objective); }));
}

bool ProgressManager::IsRewarded(const Chapter& chapter) const {
    return IsSet(saved.ChaptersRewarded, chapter.chapterTitle);
}

void ProgressManager::CollectReward(const Chapter& chapter) {
    if (!IsRewardWaiting(chapter)) return;
    // The flag is set before the items are handed out, so a further call finds no reward waiting
    // and gives nothing.
    saved.ChaptersRewarded.Set(chapter.chapterTitle, true);
    for (const ItemAndAmount& reward : chapter.rewardsItems) GetInventory().AddToBag(reward);
}

const Chapter* ProgressManager::FindCurrentChapter() const {
    const Chapter* unfinished = nullptr;
    for (const Chapter& chapter : GetData().GetChapters()) {
        if (IsRewardWaiting(chapter)) return &chapter;
        // The first unfinished chapter is only remembered, as a later one with a waiting reward
        // goes first: with chapter 1 unfinished and chapter 3 complete but uncollected, the result
        // is chapter 3.
        if (!unfinished && !IsChapterCompleted(chapter.chapterTitle)) unfinished = &chapter;
    }
    return unfinished;
}

const ProgressItem* ProgressManager::FindNextObjective(const Chapter& chapter) const {
    for (const ProgressItem& objective : chapter.progressItems) {
        if (!IsDone(objective)) return &objective;
    }
    return nullptr;
}

void ProgressManager::Tracking(std::string_view eventName, float num) {
    const TrackerWrapper* const* found = trackers.Find(eventName);
    // Amounts for a name without a tracker are dropped and do not reach the save.
    if (!found) return;
    const TrackerWrapper& tracker = **found;

    const float previous = GetStat(eventName);
    const float total = saved.SavedStats.Set(eventName, previous + num);
    const auto numRequired = static_cast<float>(tracker.numRequired);
    // Only the report that crosses the threshold unlocks: with 100 required, going from 95 to 105
    // does, and going on from 105 does not.
    if (tracker.HasAchievement() && previous < numRequired && total >= numRequired)
        GameManager::UnlockAchievement(tracker.achievementName);
    // There is no such crossing test here, so a total that already met the requirement when it was
    // loaded still completes its objective at the next report. ObjectiveComplete ignores the
    // repeats.
    if (tracker.objectiveStat && total >= static_cast<float>(tracker.objectiveNumRequired))
        ObjectiveComplete(eventName);
}

void ProgressManager::ObjectiveComplete(std::string_view objectiveName) {
    bool* done = saved.SavedObjectives.Find(objectiveName);
    // The exchange sets the flag and yields the old one, so the chapters are checked only when the
    // objective was open until now. An unknown name does nothing.
    if (done && !std::exchange(*done, true)) CheckCompletion();
}

void ProgressManager::CheckCompletion() {
    const std::span<const Chapter> chapters = GetData().GetChapters();
    for (std::size_t chapterNum = 0; chapterNum < chapters.size(); ++chapterNum) {
        const Chapter& chapter = chapters[chapterNum];
        // A chapter without objectives passes as 0 of 0. The second condition keeps a chapter from
        // being completed again whenever a later objective is done.
        if (CountDone(chapter) == std::ssize(chapter.progressItems) &&
            !IsChapterCompleted(chapter.chapterTitle))
            CompletedChapter(chapterNum);
    }
}

void ProgressManager::CompletedChapter(std::size_t chapterNum) {
    const Chapter& chapter = GetData().GetChapters()[chapterNum];
    if (setupComplete) Celebrate(chapter);
    // Also reached for chapters found complete at load, so the unlock is requested again in each
    // session.
    GameManager::UnlockAchievement(chapter.achievementName);
    chapterCompleted.Set(chapter.chapterTitle, true);

    if (testSettings) return;
    if (chapterNum == kChapterOfLayers || chapterNum == kChapterOfCreatures)
        UIManager::instance->EnableLayerUI();
    if (chapterNum == kChapterOfCreatures) MobManager::instance->StartSpawner();
}

void ProgressManager::Celebrate(const Chapter& chapter) {
    const WorldLinks& links = GetWorld().links;
    const Vec2 position = links.player->GetPosition();
    links.sounds->PlayNewSoundEffect(SoundEffect::ChapterComplete, kFanfareVolume, 1, false, position,
                                     LayerIndex(kMainLayer));
    VFXManager::AttachParticleSystem(Effects::kCompletion, GetObject(), position, kFrontLayer)->Play();
    if (!chapter.milestone) return;

    const std::int64_t milliseconds = std::llrint(GameManager::instance->GetTimePlayed() * 1000.0);
    GameManager::AddScoreToLeaderboard(chapter.leaderBoardName, milliseconds);
    // FindOrAdd leaves a time that is already saved as it is.
    saved.SavedTimes.FindOrAdd(chapter.chapterTitle, milliseconds);
}

}  // namespace brindlecot
