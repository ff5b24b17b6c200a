#pragma once

#include <cstddef>

namespace brindlecot {

/// The unit in which the processor moves memory.
inline constexpr std::size_t kCacheLineBytes = 64;

/// Asks memory for `lines` cache lines from `start` on, to be read soon. Any address will do, a freed one
/// or null: a prefetch never faults.
inline void Prefetch(const void* start, std::size_t lines = 1) {
    const auto* bytes = static_cast<const char*>(start);
    for (std::size_t line = 0; line < lines; ++line) __builtin_prefetch(bytes + line * kCacheLineBytes);
}

}  // namespace brindlecot
