#pragma once

#include <cstddef>

namespace brindlecot {

/// How often `operator new` has run on this thread.
std::size_t CountAllocations();

}  // namespace brindlecot
