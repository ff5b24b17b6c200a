#pragma once

#include <string>
#include <string_view>

// Half a surrogate pair counts as a code point of its own here, so that any escape read from a file is
// written back as it was.

namespace brindlecot {

constexpr char32_t kLastAscii = 0x7F;

/// Removes the first character from UTF-8 text that is not empty. A stray byte gives a question mark.
[[nodiscard]] char32_t TakeCodePoint(std::string_view& text);

[[nodiscard]] std::u16string ToUtf16(char32_t code);
[[nodiscard]] std::string ToUtf8(std::u16string_view units);

}  // namespace brindlecot
