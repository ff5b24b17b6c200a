#pragma once

#include <string_view>

#include "core/definitions/Chapter.h"
#include "core/definitions/TrackerWrapper.h"
#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "save/records/SavedList.h"
#include "ui/progress/ItemStats.h"

namespace brindlecot {

/// Adds up what is reported as "Tracking", and with it completes objectives, chapters and achievements. It
/// works on the world's save record directly. Add it after the HUD and the creatures, which the first two
/// chapters unlock.
class ProgressManager final : public Component, public Singleton<ProgressManager>, public ItemStats {
public:
    /// With `testSettings`, as in a creative world, everything is unlocked from the start.
    ProgressManager(ProgressTracker& saved, bool testSettings)
        : Singleton(this), saved(saved), testSettings(testSettings) {}

    /// 0 for a stat that was never raised.
    float GetStat(std::string_view eventName) const;
    bool IsDone(const ProgressItem& objective) const;
    int CountDone(const Chapter& chapter) const;
    bool IsChapterCompleted(std::string_view chapterTitle) const {
        return chapterCompleted.Contains(chapterTitle);
    }

    bool IsRewarded(const Chapter& chapter) const;
    bool IsRewardWaiting(const Chapter& chapter) const {
        return IsChapterCompleted(chapter.chapterTitle) && !IsRewarded(chapter);
    }
    /// Hands the rewards of a completed chapter to the player, once.
    void CollectReward(const Chapter& chapter);

    /// The first chapter whose reward waits, else the first unfinished one; null when nothing is left to do.
    const Chapter* FindCurrentChapter() const;
    /// The chapter's first objective that is not done, or null.
    const ProgressItem* FindNextObjective(const Chapter& chapter) const;

private:
    void OnCreate() override;
    void Tracking(std::string_view eventName, float num);
    void ObjectiveComplete(std::string_view objectiveName);
    void CheckCompletion();
    void CompletedChapter(std::size_t chapterNum);
    void Celebrate(const Chapter& chapter);

    ProgressTracker& saved;
    bool testSettings;
    OrderedMap<std::string, const TrackerWrapper*> trackers;
    OrderedMap<std::string, bool> chapterCompleted;
    /// Chapters found complete before this are completed quietly.
    bool setupComplete = false;
};

/// The progress of the world that is being played.
inline ProgressManager& GetProgress() {
    return *ProgressManager::instance;
}

}  // namespace brindlecot
