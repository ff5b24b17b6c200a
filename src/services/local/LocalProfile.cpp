/*
 * Keeps the player's sign-in state, progress and scores as indented JSON. Loading gives a field
 * that is absent from the file its default, so a file without it still loads.
 */
#include "services/local/LocalProfile.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

namespace brindlecot {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LocalProfile, signedIn, progress, scores)

LocalProfile LocalProfile::Load(const std::filesystem::path& file) {
    const auto text = Files::Read(file);
    if (!text) return {};
    try {
        return nlohmann::json::parse(*text).get<LocalProfile>();
    } catch (const nlohmann::json::exception& error) {
        Log::Warning("{} is damaged; starting a new profile: {}", file.string(), error.what());
        return {};
    }
}

bool LocalProfile::Save(const std::filesystem::path& file) const {
    const std::error_code error = Files::WriteAtomically(file, nlohmann::json(*this).dump(2));
    if (error) Log::Error("Cannot save {}: {}", file.string(), error.message());
    return !error;
}

double LocalProfile::GetProgress(const std::string& achievementId) const {
    const auto found = progress.find(achievementId);
    return found == progress.end() ? 0 : found->second;
}

// Smaller is better: ascending order puts the lowest score first, and the cut drops the highest.
// With 50, 70 and 90 stored, adding 60 leaves 50, 60 and 70.
void LocalProfile::AddScore(const std::string& leaderboardId, std::int64_t score) {
    std::vector<std::int64_t>& best = scores[leaderboardId];
    best.push_back(score);
    std::ranges::sort(best);
    best.resize(std::min(best.size(), kRanks));
}

}  // namespace brindlecot
