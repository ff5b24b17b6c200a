#pragma once

#include <string>

namespace brindlecot {

/// The user's language as a lower-case ISO 639 code such as "de"; empty when the system does not say.
std::string SystemLanguage();

/// One short buzz on a device that can; nothing on any other.
void Vibrate();

}  // namespace brindlecot
