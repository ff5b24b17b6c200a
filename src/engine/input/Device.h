#pragma once

namespace brindlecot {

/// One short buzz on a device that can; nothing on any other.
void Vibrate();

}  // namespace brindlecot
