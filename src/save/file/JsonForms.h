#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The forms that single values take in a world file.

namespace brindlecot {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// The characters that are written as a backslash and a letter, and their letters in the same order.
constexpr std::string_view kEscapedCharacters{"\"\\\a\b\f\n\r\t\0", 9};
constexpr std::string_view kEscapeLetters = "\"\\abfnrt0";

void AppendJsonInteger(std::string& out, std::int64_t value);

/// Seven significant digits, as in 3.0, 0.3333333 and 1E-05. A value that is not finite becomes 0.0.
void AppendJsonFloat(std::string& out, float value);

/// Quoted, with every character beyond ASCII as UTF-16 escapes.
void AppendJsonString(std::string& out, std::string_view text);

/// Quoted and as it stands, except for quotes and backslashes, which would make the file unreadable.
void AppendJsonName(std::string& out, std::string_view name);

}  // namespace brindlecot
