/*
 * Hands each libFuzzer input to the one target that FUZZ_TARGET names at build time.
 */
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    brindlecot::FuzzTargets::FUZZ_TARGET({reinterpret_cast<const char*>(data), size});
    return 0;
}
