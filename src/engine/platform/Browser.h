#pragma once

#include <string>

namespace brindlecot::Browser {

/// Hands an address with a scheme ("https://...") to the system; false for anything else, or when nothing
/// takes it. A headless engine only logs the address.
[[nodiscard]] bool Open(const std::string& address);

}  // namespace brindlecot::Browser
