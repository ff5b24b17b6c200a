/*
 * Builds one implementation of each service around a shared host object, which holds the reply
 * queue they are given and the canvas that some of them draw on. The constructor publishes the
 * instance for `GetServices`, and the destructor withdraws it.
 */
#include "services/Services.h"

#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/widgets/Canvas.h"
#include "services/local/FolderCloudSaves.h"
#include "services/local/LocalAdService.h"
#include "services/local/LocalGameService.h"
#include "services/local/LocalLinkService.h"
#include "services/local/LocalPrivacyService.h"
#include "services/local/LocalShareService.h"
#include "services/local/ReplyQueue.h"

namespace brindlecot {
namespace {

constexpr int kAboveEverything = 1000;

/// It has an extension, so that no world can take its name.
constexpr std::string_view kFolderName = "services.d";

Services* current = nullptr;

}  // namespace

Services::Services() : host(GetEngine().GetScenes().GetPersistentScene().CreateObject("Services")) {
    ReplyQueue& replies = host->AddComponent<ReplyQueue>(faultPlan);
    Widget& screen = host->AddComponent<Canvas>(kAboveEverything).GetRoot();
    const std::filesystem::path folder = GetEngine().GetConfig().dataFolder / kFolderName;

    gameService = std::make_unique<LocalGameService>(replies, screen, folder / "profile.json");
    // Holds a reference to the game service, as privacy is handed the link service below, so those
    // two must be built first.
    cloudSaves = std::make_unique<FolderCloudSaves>(replies, *gameService,
                                                    CloudFolder(GetEngine().GetConfig().dataFolder));
    links = std::make_unique<LocalLinkService>(replies);
    privacy = std::make_unique<LocalPrivacyService>(replies, screen, *links);
    ads = std::make_unique<LocalAdService>(replies, screen);
    sharing = std::make_unique<LocalShareService>(replies, screen, folder / "pictures");
    // Set last: until here `GetServices` has nothing to return, so the constructors above must not
    // call it.
    current = this;
}

std::filesystem::path Services::CloudFolder(const std::filesystem::path& dataFolder) {
    return dataFolder / kFolderName / "cloud";
}

Services::~Services() {
    current = nullptr;
    // This body runs before the members are destroyed, so the host is told to go while the
    // services still exist.
    if (host) host->Destroy();
}

Services& GetServices() {
    return *current;
}

}  // namespace brindlecot
