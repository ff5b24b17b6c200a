#pragma once

#include <malloc.h>

namespace brindlecot {

/// The bytes that are allocated now. Unlike the resident size, it does not depend on what ran before.
inline double HeapBytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

}  // namespace brindlecot
