#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

namespace brindlecot {

/// How often `operator new` has run on this thread.
std::size_t CountAllocations();

/// The allocations since a count taken before the benchmark's loop, as a mean per iteration.
inline benchmark::Counter AllocationsPerIteration(std::size_t countBefore) {
    return {static_cast<double>(CountAllocations() - countBefore), benchmark::Counter::kAvgIterations};
}

}  // namespace brindlecot
