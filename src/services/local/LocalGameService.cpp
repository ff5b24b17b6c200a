/*
 * Keeps the player's profile in memory and in a file. Reports pass through `Report`, which posts
 * the change to the reply queue, applies it only for a signed-in player and writes the file only
 * if the profile differs afterwards. Signing in and out save without that comparison.
 */
#include "services/local/LocalGameService.h"

#include "services/local/ProfileScreens.h"
#include "services/local/ReplyQueue.h"

namespace brindlecot {

void LocalGameService::Register(std::vector<ServiceListing> newAchievements,
                                std::vector<ServiceListing> newLeaderboards) {
    achievements = std::move(newAchievements);
    leaderboards = std::move(newLeaderboards);
}

void LocalGameService::Start() {
    // A second load would replace the profile in memory, along with changes that could not be
    // saved.
    if (!std::exchange(started, true)) profile = LocalProfile::Load(file);
}

void LocalGameService::SignIn(StatusCallback done) {
    replies.Post(ServiceCall::SignIn, std::move(done), [this] {
        // Must come before the flag is set, because a first load replaces the whole profile.
        Start();
        profile.signedIn = true;
        return Save();
    });
}

void LocalGameService::SignOut() {
    if (std::exchange(profile.signedIn, false)) Save();
}

void LocalGameService::ReportProgress(const std::string& achievementId, double percent, StatusCallback done) {
    // Captures copies, since the change runs when the caller's arguments may be gone.
    Report(ServiceCall::ReportAchievement, std::move(done),
           [=, this] { RaiseProgress(achievementId, percent); });
}

void LocalGameService::IncrementAchievement(const std::string& achievementId, int steps,
                                            StatusCallback done) {
    Report(ServiceCall::ReportAchievement, std::move(done), [=, this] {
        const auto listing = std::ranges::find(achievements, achievementId, &ServiceListing::id);
        // An unlisted achievement counts as a single step, so one increment completes it.
        const int stepsNeeded = listing == achievements.end() ? 1 : listing->steps;
        // Progress is stored in percent, so the steps are recovered by rounding: of 3 steps, 33.33
        // gives 0.9999, hence 1, and one more stores 66.67.
        const double stepsDone = std::round(profile.GetProgress(achievementId) * stepsNeeded / kComplete);
        RaiseProgress(achievementId, (stepsDone + steps) * kComplete / stepsNeeded);
    });
}

void LocalGameService::ReportScore(const std::string& leaderboardId, std::int64_t score,
                                   StatusCallback done) {
    Report(ServiceCall::ReportScore, std::move(done), [=, this] { profile.AddScore(leaderboardId, score); });
}

void LocalGameService::ShowAchievementsUI() {
    if (IsSignedIn()) ProfileScreens::ShowAchievements(screen, achievements, profile);
}

void LocalGameService::ShowLeaderboardsUI() {
    if (IsSignedIn()) ProfileScreens::ShowLeaderboards(screen, leaderboards, profile);
}

void LocalGameService::Report(ServiceCall call, StatusCallback done, std::function<void()> change) {
    replies.Post(call, std::move(done), [this, change = std::move(change)] {
        if (!IsSignedIn()) return ServiceStatus::NotSignedIn;
        const LocalProfile before = profile;
        change();
        // A report that changes nothing is a success without touching the file.
        return profile == before ? ServiceStatus::Success : Save();
    });
}

void LocalGameService::RaiseProgress(const std::string& achievementId, double percent) {
    double& progress = profile.progress[achievementId];
    // Capped at 100 and never lowered: 130 is stored as 100, and 40 after 60 leaves 60.
    progress = std::max(progress, std::min(percent, kComplete));
}

ServiceStatus LocalGameService::Save() const {
    return profile.Save(file) ? ServiceStatus::Success : ServiceStatus::StorageError;
}

}  // namespace brindlecot
