#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "services/ServiceStatus.h"

namespace brindlecot {

enum class Region { InEea, OutsideEea, Undetermined };

/// One question of a consent dialog. The descriptions may hold <b> and <a href="..."> markup.
struct ConsentToggle {
    std::string id;
    std::string title;
    std::string onDescription;
    std::string offDescription;
    bool isOn = false;
};

/// A consent dialog, in the words the player reads.
struct ConsentDialog {
    std::string title;
    std::string content;
    std::vector<ConsentToggle> toggles;
    std::string buttonTitle;
    bool dismissible = false;

    std::function<void(const std::string& toggleId, bool isOn)> onToggleChanged;
    std::function<void()> onDismissed;
    std::function<void(const std::map<std::string, bool>& toggles)> onCompleted;
};

/// What the app needs to ask for data-privacy consent.
class PrivacyService {
public:
    virtual ~PrivacyService() = default;

    virtual void QueryRegion(std::function<void(Region)> done) = 0;

    /// Answers with the address at which the player opts out of analytics, or with an error text.
    virtual void FetchOptOutUrl(ResultCallback<std::string> done) = 0;

    [[nodiscard]] virtual bool IsShowingConsentDialog() const = 0;
    virtual void ShowConsentDialog(ConsentDialog dialog) = 0;

    /// Shows a message over everything else until the player confirms it.
    virtual void ShowAlert(const std::string& title, const std::string& message) = 0;
};

}  // namespace brindlecot
