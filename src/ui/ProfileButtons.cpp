/*
 * Builds two buttons whose ids extend the caller's prefix, and takes their usability from the
 * sign-in state at every update, so no sign-in event is needed.
 */
#include "ui/ProfileButtons.h"

#include "save/GameManager.h"
#include "services/Services.h"

namespace brindlecot {

ProfileButtons::ProfileButtons(const std::string& idPrefix) {
    AddButton(idPrefix + ".achievements", Tr("Achievements"), "icon_trophy", GameManager::ShowAchievementsUI);
    AddButton(idPrefix + ".leaderboards", Tr("Leaderboards"), "icon_podium", GameManager::ShowLeaderboardsUI);
}

void ProfileButtons::Update(float /*seconds*/) {
    SetInteractable(GetServices().GetGameService().IsSignedIn());
}

}  // namespace brindlecot
