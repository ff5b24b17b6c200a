/*
 * Looks up the build's addresses at once, but opens one only through the reply queue, so the
 * caller learns on a later frame whether the browser took it.
 */
#include "services/local/LocalLinkService.h"

#include "engine/platform/Browser.h"
#include "services/BuildSettings.h"
#include "services/local/ReplyQueue.h"

namespace brindlecot {

std::string LocalLinkService::GetAddress(Link link) const {
    return std::string(BuildSettings::GetAddress(link));
}

void LocalLinkService::Open(const std::string& address, StatusCallback done) {
    replies.Post(ServiceCall::OpenLink, std::move(done), [address] {
        if (address.empty()) return ServiceStatus::NotFound;
        return Browser::Open(address) ? ServiceStatus::Success : ServiceStatus::Refused;
    });
}

}  // namespace brindlecot
