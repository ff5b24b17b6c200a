#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace brindlecot {

/// Decides whether to ask for consent, and fetches what the question needs. When there is nothing to ask it
/// starts the adverts' runtime; otherwise the answer does.
class PrivacyManager final : public Component {
public:
    using TextCallback = std::function<void(const std::string&)>;

    explicit PrivacyManager(bool shouldRequestConsent = true) : shouldRequestConsent(shouldRequestConsent) {}

    /// Calls back when the player has answered, or at once when there is nothing to ask.
    void TryShowConsentWindow(const std::function<void()>& completeCallback) const;

    static void ShowConsentDialog(const std::string& url, std::function<void()> completeCallback);
    [[nodiscard]] static bool HasGivenGDPRConsent();

    /// `success` gets a link that was fetched before at once, and then the fresh one; `failure` an error
    /// text.
    void FetchAnalyticsOptOutURL(const TextCallback& success, const TextCallback& failure);

private:
    void OnCreate() override;
    bool MustAsk() const { return shouldRequestConsent && !HasGivenGDPRConsent(); }

    bool shouldRequestConsent;
    bool mIsInEEARegion = false;
    std::string AnalyticsOptOutURL;  ///< Empty until a fetch succeeds, and again after one fails.
};

}  // namespace brindlecot
