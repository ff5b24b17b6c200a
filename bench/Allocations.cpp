/*
 * Replaces the global operator new and delete with malloc and free and counts the requests per
 * thread, so that two readings bracket a benchmark's loop.
 */
#include "Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t allocations = 0;

}  // namespace

std::size_t brindlecot::CountAllocations() {
    return allocations;
}

void* operator new(std::size_t size) {
    ++allocations;
    // malloc may answer a request for zero bytes with null, which would throw here, so one byte is
    // asked for instead.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
