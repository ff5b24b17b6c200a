#pragma once

#include "engine/text/Text.h"

namespace brindlecot {

/// Whole hours and minutes, such as 2h 5m, as the world list and the character page show a world's play time.
Text PlayTimeText(double seconds);

}  // namespace brindlecot
