#pragma once

#include <string_view>

#include "services/LinkService.h"

/// What the build sets; see cmake/BuildSettings.cmake.
namespace brindlecot::BuildSettings {

std::string_view GetVersion();

/// Empty when unset.
std::string_view GetAddress(Link link);

}  // namespace brindlecot::BuildSettings
