/*
 * Turns the chapter and tracker definitions into two lists, achievements and leaderboards, and
 * hands both to the game service in a single call.
 */
#include "app/ServiceListings.h"

#include "core/DataManager.h"
#include "core/text/Languages.h"
#include "services/GameService.h"

namespace brindlecot {
namespace {

// A definition without a sprite gets an empty picture name instead of a null dereference.
ServiceListing MakeListing(const std::string& id, const std::string& name, const Sprite* sprite) {
    return {id, KeyOfName(name), sprite ? sprite->name : std::string()};
}

}  // namespace

void RegisterListings(GameService& service) {
    std::vector<ServiceListing> achievements;
    std::vector<ServiceListing> leaderboards;
    for (const Chapter& chapter : GetData().GetChapters()) {
        achievements.push_back(
            MakeListing(chapter.achievementName, chapter.chapterTitle, chapter.achievementSprite));
        // Each chapter has an achievement, but only milestones a leaderboard: three chapters with
        // one milestone give three achievements and one leaderboard.
        if (!chapter.milestone) continue;
        leaderboards.push_back(
            MakeListing(chapter.leaderBoardName, chapter.chapterTitle, chapter.achievementSprite));
    }
    for (const TrackerWrapper& tracker : GetData().GetTrackers()) {
        if (!tracker.HasAchievement()) continue;
        achievements.push_back(
            MakeListing(tracker.achievementName, tracker.achievementDisplayName, tracker.achievementSprite));
    }
    service.Register(std::move(achievements), std::move(leaderboards));
}

}  // namespace brindlecot
