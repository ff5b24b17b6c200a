#pragma once

#include <span>

#include "services/GameService.h"

namespace brindlecot {

class Widget;
struct LocalProfile;

/// The local game service's own screens.
namespace ProfileScreens {

void ShowAchievements(Widget& screen, std::span<const ServiceListing> achievements,
                      const LocalProfile& profile);
void ShowLeaderboards(Widget& screen, std::span<const ServiceListing> leaderboards,
                      const LocalProfile& profile);

}  // namespace ProfileScreens
}  // namespace brindlecot
