/*
 * Asks the link service to open the link's address, and stays silent on success; a failure becomes
 * a message, with its own text for NotFound.
 */
#include "ui/OpenLink.h"

#include "core/EventManager.h"
#include "services/Services.h"

namespace brindlecot {

void OpenLink(Link link) {
    LinkService& links = GetServices().GetLinks();
    links.Open(links.GetAddress(link), [](ServiceStatus status) {
        if (status == ServiceStatus::Success) return;
        SendMessage(status == ServiceStatus::NotFound ? "link.unset" : "link.failed");
    });
}

}  // namespace brindlecot
