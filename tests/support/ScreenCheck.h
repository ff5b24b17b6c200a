#pragma once

#include <string>
#include <vector>

namespace brindlecot {

/// A line for everything on screen that a player would find broken: a text that is missing, has no font or
/// does not fit, a widget beyond the screen's edge, a control too small for a finger.
std::vector<std::string> FindScreenFaults();

}  // namespace brindlecot
