/*
 * Shows a consent dialog with one switch for adverts and one for analytics, and deals with the
 * answer. The results come back keyed by toggle id, and DefaultDialog_Completed turns the advert
 * entry into a BrindlecotConsent, which it applies and stores before it runs the caller's
 * callback.
 */
#include "ui/launch/ConsentDialogDisplayer.h"

#include "core/Localisation.h"
#include "engine/platform/Log.h"
#include "services/Services.h"
#include "ui/launch/BrindlecotConsent.h"

namespace brindlecot::ConsentDialogDisplayer {
namespace {

constexpr std::string_view EnAnalyticsToogleDesc = "consent.analytics.on";
constexpr std::string_view EnAnalyticsToggleUnavailDesc = "consent.analytics.on_without_link";

ConsentDialog MakeDefaultDialog(const std::string& url) {
    const auto earlier = BrindlecotConsent::LoadBrindlecotConsent();
    // The last value is true only after an earlier grant; no record, Unknown and Revoked all give
    // false.
    const ConsentToggle ads{AdsToggleId, Localised("Personalised adverts"), Localised("consent.ads.on"),
                            Localised("consent.ads.off"),
                            earlier && earlier->advertisingConsent == AdConsentState::Granted};
    const ConsentToggle analytics{
        AnalyticsToggleId, Localised("Analytics"),
        Localised(url.empty() ? EnAnalyticsToggleUnavailDesc : EnAnalyticsToogleDesc, url),
        Localised("consent.analytics.off")};
    return {Localised("Your privacy"), Localised("consent.content"), {ads, analytics}, Localised("Continue")};
}

}  // namespace

void ShowDefaultConsentDialog(const std::string& url, std::function<void()> completeCallback) {
    PrivacyService& privacy = GetServices().GetPrivacy();
    // A second request is dropped here, and its completeCallback is not called.
    if (privacy.IsShowingConsentDialog()) return Log::Info("Another consent dialog is being shown!");
    ConsentDialog dialog = MakeDefaultDialog(url);
    dialog.onDismissed = [] { Log::Info("The consent dialog has been dismissed!"); };
    // The callback is moved into the dialog because the answer can come after this function has
    // returned.
    dialog.onCompleted = [callback =
                              std::move(completeCallback)](const std::map<std::string, bool>& results) {
        DefaultDialog_Completed(results, callback);
    };
    privacy.ShowConsentDialog(std::move(dialog));
}

void DefaultDialog_Completed(const std::map<std::string, bool>& results,
                             const std::function<void()>& completeCallback) {
    BrindlecotConsent consent;
    // Without an entry for the adverts the consent stays Unknown, which applies nothing but is
    // stored all the same.
    if (const auto ads = results.find(AdsToggleId); ads != results.end()) {
        consent.advertisingConsent = ads->second ? AdConsentState::Granted : AdConsentState::Revoked;
    }
    Log::Info("Now forwarding new consent to relevant modules and then store it...");
    // Comes before Start further down, so that the adverts start with the answer already applied.
    BrindlecotConsent::ApplyBrindlecotConsent(consent);
    BrindlecotConsent::SaveBrindlecotConsent(consent);
    // Runs after the answer is stored, which InfoWindow relies on: the callback it passes is the
    // one that saves the settings. The test is needed because calling an empty function throws.
    if (completeCallback) completeCallback();

    Services& services = GetServices();
    if (!services.GetAds().HasStarted()) return services.GetAds().Start();
    services.GetPrivacy().ShowAlert(Localised("Consent Updated"), Localised("consent.updated"));
}

}  // namespace brindlecot::ConsentDialogDisplayer
