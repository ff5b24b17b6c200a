#pragma once

#include "services/PrivacyService.h"
#include "services/local/ServiceDialog.h"

namespace brindlecot {

class LinkService;

/// Shows a consent dialog: a card for each toggle, whose description follows the switch.
class ConsentWindow final : public ServiceDialog {
public:
    /// `gone` is told before the dialog's own handlers.
    ConsentWindow(ConsentDialog request, LinkService& links, std::function<void()> gone);

private:
    void AddToggle(Widget& column, const ConsentToggle& toggle);
    void ShowDescription(Widget& row, const ConsentToggle& toggle);
    void ReportOutcome() const;

    ConsentDialog request;
    LinkService& links;
    std::function<void()> gone;
    std::map<std::string, bool> answers;
    bool completed = false;
};

}  // namespace brindlecot
