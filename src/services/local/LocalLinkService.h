#pragma once

#include "services/LinkService.h"

namespace brindlecot {

class ReplyQueue;

/// Opens the addresses of the build in the system's browser.
class LocalLinkService final : public LinkService {
public:
    explicit LocalLinkService(ReplyQueue& replies) : replies(replies) {}

    std::string GetAddress(Link link) const override;
    void Open(const std::string& address, StatusCallback done) override;

private:
    ReplyQueue& replies;
};

}  // namespace brindlecot
