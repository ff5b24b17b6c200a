#pragma once

#include "services/LinkService.h"

namespace brindlecot {

/// Opens the link in the browser, or tells the player why it cannot.
void OpenLink(Link link);

}  // namespace brindlecot
