#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "services/ServiceStatus.h"

namespace brindlecot {

/// How the service's own screens present an achievement or a leaderboard.
struct ServiceListing {
    std::string id;
    std::string titleKey;  ///< A key of the text tables.
    std::string sprite;
    int steps = 1;  ///< How many increments complete an achievement.
};

/// The player's profile: sign-in, achievements and leaderboards. Reports fail while nobody is signed in.
class GameService {
public:
    static constexpr double kComplete = 100;

    virtual ~GameService() = default;

    /// Tells the service what the game offers, in the order in which its screens list them.
    virtual void Register(std::vector<ServiceListing> achievements,
                          std::vector<ServiceListing> leaderboards) = 0;

    /// Starts the client, with cloud saved games. Nobody is signed in before this.
    virtual void Start() = 0;

    [[nodiscard]] virtual bool IsSignedIn() const = 0;
    virtual void SignIn(StatusCallback done = {}) = 0;
    virtual void SignOut() = 0;

    /// Progress is in percent and never goes back.
    virtual void ReportProgress(const std::string& achievementId, double percent,
                                StatusCallback done = {}) = 0;
    virtual void IncrementAchievement(const std::string& achievementId, int steps,
                                      StatusCallback done = {}) = 0;

    /// A score is a time in milliseconds; the shortest ranks first.
    virtual void ReportScore(const std::string& leaderboardId, std::int64_t score,
                             StatusCallback done = {}) = 0;

    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardsUI() = 0;
};

}  // namespace brindlecot
