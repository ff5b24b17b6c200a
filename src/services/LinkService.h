#pragma once

#include <string>

#include "services/ServiceStatus.h"

namespace brindlecot {

/// The game's places on the web. Their addresses are build settings.
enum class Link { SocialApp, SocialPage, ChatInvite, PrivacyPolicy, AnalyticsOptOut };

/// Hands addresses to the browser, or to the app that claims them.
class LinkService {
public:
    virtual ~LinkService() = default;

    /// Empty when the build sets none.
    [[nodiscard]] virtual std::string GetAddress(Link link) const = 0;

    /// An empty address opens nothing and answers `NotFound`.
    virtual void Open(const std::string& address, StatusCallback done = {}) = 0;
};

}  // namespace brindlecot
