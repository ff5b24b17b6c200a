/*
 * Formats each message as one line for the innermost living Capture, or for standard error when
 * there is none.
 */
#include "engine/platform/Log.h"

#include <cstdio>
#include <utility>

namespace brindlecot::Log {
namespace {

Capture* capture = nullptr;

}  // namespace

void Write(std::string_view level, std::string_view message) {
    std::string line = fmt::format("{}: {}", level, message);
    if (capture) {
        capture->lines.push_back(std::move(line));
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

Capture::Capture() : outer(std::exchange(capture, this)) {}

// Captures must end in reverse order of their making, as nested scopes do.
Capture::~Capture() {
    capture = outer;
}

}  // namespace brindlecot::Log
