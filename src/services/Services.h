#pragma once

#include <filesystem>
#include <memory>

#include "engine/scene/Handle.h"
#include "services/AdService.h"
#include "services/CloudSaves.h"
#include "services/FaultPlan.h"
#include "services/GameService.h"
#include "services/LinkService.h"
#include "services/PrivacyService.h"
#include "services/ShareService.h"

namespace brindlecot {

class SceneObject;

/// Owns one implementation of each service. Make it after the engine and destroy it first; one exists at a
/// time, and `GetServices` returns it.
class Services {
public:
    Services();
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    GameService& GetGameService() { return *gameService; }
    CloudSaves& GetCloudSaves() { return *cloudSaves; }
    PrivacyService& GetPrivacy() { return *privacy; }
    AdService& GetAds() { return *ads; }
    ShareService& GetSharing() { return *sharing; }
    LinkService& GetLinks() { return *links; }
    FaultPlan& GetFaultPlan() { return faultPlan; }

    /// Where the cloud keeps its copies, for a game whose data folder is `dataFolder`.
    static std::filesystem::path CloudFolder(const std::filesystem::path& dataFolder);

private:
    FaultPlan faultPlan;
    Handle<SceneObject> host;  ///< Carries the pending answers and the screens.
    std::unique_ptr<GameService> gameService;
    std::unique_ptr<CloudSaves> cloudSaves;
    std::unique_ptr<LinkService> links;
    std::unique_ptr<PrivacyService> privacy;
    std::unique_ptr<AdService> ads;
    std::unique_ptr<ShareService> sharing;
};

Services& GetServices();

}  // namespace brindlecot
