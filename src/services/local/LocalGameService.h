#pragma once

#include <filesystem>

#include "services/FaultPlan.h"
#include "services/GameService.h"
#include "services/local/LocalProfile.h"

namespace brindlecot {

class ReplyQueue;
class Widget;

/// A game service for one player, kept in a file on this device. Signing in needs no prompt.
class LocalGameService final : public GameService {
public:
    LocalGameService(ReplyQueue& replies, Widget& screen, std::filesystem::path file)
        : replies(replies), screen(screen), file(std::move(file)) {}

    void Register(std::vector<ServiceListing> newAchievements,
                  std::vector<ServiceListing> newLeaderboards) override;
    void Start() override;
    bool IsSignedIn() const override { return profile.signedIn; }
    void SignIn(StatusCallback done) override;
    void SignOut() override;
    void ReportProgress(const std::string& achievementId, double percent, StatusCallback done) override;
    void IncrementAchievement(const std::string& achievementId, int steps, StatusCallback done) override;
    void ReportScore(const std::string& leaderboardId, std::int64_t score, StatusCallback done) override;
    void ShowAchievementsUI() override;
    void ShowLeaderboardsUI() override;

private:
    /// Posts a change to the signed-in player's profile, and writes the file if it made a difference.
    void Report(ServiceCall call, StatusCallback done, std::function<void()> change);
    void RaiseProgress(const std::string& achievementId, double percent);
    ServiceStatus Save() const;

    ReplyQueue& replies;
    Widget& screen;
    std::filesystem::path file;
    LocalProfile profile;
    bool started = false;
    std::vector<ServiceListing> achievements;
    std::vector<ServiceListing> leaderboards;
};

}  // namespace brindlecot
