/*
 * Picks the address constant that belongs to a link; a value outside the enumeration falls through
 * the switch to an empty view, which callers read as unset.
 */
#include "services/BuildSettings.h"

#include <BuildSettings.inc>

namespace brindlecot::BuildSettings {

std::string_view GetVersion() {
    return kVersion;
}

std::string_view GetAddress(Link link) {
    switch (link) {
        case Link::SocialApp: return kSocialApp;
        case Link::SocialPage: return kSocialPage;
        case Link::ChatInvite: return kChatInvite;
        case Link::PrivacyPolicy: return kPrivacyPolicy;
        case Link::AnalyticsOptOut: return kAnalyticsOptOut;
    }
    return {};
}

}  // namespace brindlecot::BuildSettings
