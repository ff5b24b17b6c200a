#pragma once

#include <functional>
#include <map>
#include <string>

/// The game's consent dialog, and what becomes of its answer.
namespace brindlecot::ConsentDialogDisplayer {

inline constexpr const char* AdsToggleId = "consent_ads";
inline constexpr const char* AnalyticsToggleId = "consent_analytics";

/// `url` is where the player opts out of analytics, or empty. Does nothing while a consent dialog is showing.
void ShowDefaultConsentDialog(const std::string& url, std::function<void()> completeCallback);

/// Applies and stores the answer, tells the callback, and starts the adverts' runtime; when that runs
/// already, it tells the player that the change waits for the next launch.
void DefaultDialog_Completed(const std::map<std::string, bool>& results,
                             const std::function<void()>& completeCallback);

}  // namespace brindlecot::ConsentDialogDisplayer
