/*
 * Chooses at creation between two paths: with a question to ask, it only fetches the opt-out link
 * and leaves the adverts unstarted; otherwise it applies the stored consent and starts them.
 * TryShowConsentWindow makes the same check again later, so an answer stored in between is
 * respected.
 */
#include "ui/launch/PrivacyManager.h"

#include "engine/platform/Log.h"
#include "engine/scene/Handle.h"
#include "services/Services.h"
#include "ui/launch/BrindlecotConsent.h"
#include "ui/launch/ConsentDialogDisplayer.h"

namespace brindlecot {

void PrivacyManager::OnCreate() {
    // The answer may arrive after this component has gone, hence the Handle and the test.
    GetServices().GetPrivacy().QueryRegion([self = Handle(*this)](Region region) {
        if (self) self->mIsInEEARegion = region == Region::InEea;
    });
    // Empty callbacks will do, as the fetch is wanted only for the link it leaves in
    // AnalyticsOptOutURL.
    if (MustAsk()) return FetchAnalyticsOptOutURL({}, {});
    if (const auto consent = BrindlecotConsent::LoadBrindlecotConsent())
        BrindlecotConsent::ApplyBrindlecotConsent(*consent);
    GetServices().GetAds().Start();
}

void PrivacyManager::TryShowConsentWindow(const std::function<void()>& completeCallback) const {
    if (!MustAsk()) return completeCallback();
    // Passes the link as it stands now; if the fetch has not succeeded it is empty, and the dialog
    // uses its text without a link.
    ShowConsentDialog(AnalyticsOptOutURL, completeCallback);
}

void PrivacyManager::ShowConsentDialog(const std::string& url, std::function<void()> completeCallback) {
    ConsentDialogDisplayer::ShowDefaultConsentDialog(url, std::move(completeCallback));
}

bool PrivacyManager::HasGivenGDPRConsent() {
    return BrindlecotConsent::LoadBrindlecotConsent().has_value();
}

void PrivacyManager::FetchAnalyticsOptOutURL(const TextCallback& success, const TextCallback& failure) {
    if (success && !AnalyticsOptOutURL.empty()) success(AnalyticsOptOutURL);
    GetServices().GetPrivacy().FetchOptOutUrl(
        [self = Handle(*this), success, failure](ServiceStatus status, const std::string& answer) {
            const bool fetched = status == ServiceStatus::Success;
            if (self) self->AnalyticsOptOutURL = fetched ? answer : "";
            // Works even when the manager has gone, since the lambda holds copies of both
            // callbacks. An empty one is skipped.
            if (const TextCallback& callback = fetched ? success : failure) callback(answer);
            if (fetched) return Log::Info("Fetched the analytics opt-out link");
            Log::Warning("Could not fetch the analytics opt-out link: {}", answer);
        });
}

}  // namespace brindlecot
