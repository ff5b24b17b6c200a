#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace brindlecot {

/// What the local game service remembers of its one player.
struct LocalProfile {
    static constexpr std::size_t kRanks = 3;

    /// A missing file gives a new profile; so does a damaged one, with a log line.
    static LocalProfile Load(const std::filesystem::path& file);
    [[nodiscard]] bool Save(const std::filesystem::path& file) const;

    /// In percent.
    double GetProgress(const std::string& achievementId) const;
    void AddScore(const std::string& leaderboardId, std::int64_t score);

    bool operator==(const LocalProfile&) const = default;

    bool signedIn = false;
    std::map<std::string, double> progress;
    std::map<std::string, std::vector<std::int64_t>> scores;  ///< The best of each leaderboard, best first.
};

}  // namespace brindlecot
