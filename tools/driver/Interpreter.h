#pragma once

#include <iosfwd>

namespace brindlecot {

class Driver;

/// Carries out one command a line and answers each with one flushed line of JSON. Blank lines and lines
/// that begin with # are skipped. False when any command failed.
[[nodiscard]] bool RunScript(Driver& driver, std::istream& commands, std::ostream& answers);

}  // namespace brindlecot
