#pragma once

#include <string>
#include <vector>

namespace brindlecot {

class ProgressManager;

/// The lines of the character page, in the player's language and with markup: the time played, then the
/// visible stats, highest first.
std::vector<std::string> ListStatistics(const ProgressManager& progress, float secondsPlayed);

}  // namespace brindlecot
