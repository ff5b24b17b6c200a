#pragma once

#include <string>

namespace brindlecot {

/// The stack in the selected toolbar slot.
namespace HeldItem {

/// "57/60" for a tool or weapon with 57 of its 60 uses left, the count for any other stack, and empty for
/// none.
[[nodiscard]] std::string GetText();

/// One use of the held tool or weapon. When that was its last, a spare from the bag or else the toolbar takes
/// its slot.
void DamageCurrentTool();

/// Selects the last toolbar slot that holds anything.
void lastItemUsed();

}  // namespace HeldItem

}  // namespace brindlecot
