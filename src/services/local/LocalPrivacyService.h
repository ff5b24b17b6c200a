#pragma once

#include "services/PrivacyService.h"

namespace brindlecot {

class LinkService;
class ReplyQueue;
class Widget;

/// Asks for consent in the game's own widgets, and takes the region from the system's locale.
class LocalPrivacyService final : public PrivacyService {
public:
    LocalPrivacyService(ReplyQueue& replies, Widget& screen, LinkService& links)
        : replies(replies), screen(screen), links(links) {}

    void QueryRegion(std::function<void(Region)> done) override;
    void FetchOptOutUrl(ResultCallback<std::string> done) override;
    bool IsShowingConsentDialog() const override { return showingConsent; }
    /// A dialog that cannot be shown counts as dismissed.
    void ShowConsentDialog(ConsentDialog dialog) override;
    void ShowAlert(const std::string& title, const std::string& message) override;

private:
    ReplyQueue& replies;
    Widget& screen;
    LinkService& links;
    bool showingConsent = false;
};

}  // namespace brindlecot
