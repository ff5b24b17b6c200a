#pragma once

#include <string>

namespace brindlecot {

/// The user's language as a lower-case ISO 639 code such as "de"; empty when the system does not say.
std::string SystemLanguage();

}  // namespace brindlecot
