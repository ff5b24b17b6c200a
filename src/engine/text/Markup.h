#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brindlecot {

/// A stretch of marked-up text that is set one way; `begin` and `end` count bytes of the plain text.
struct MarkupSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool bold = false;
    std::optional<std::uint32_t> rgb;
};

struct ParsedMarkup {
    std::string plain;
    std::vector<MarkupSpan> spans;
};

/// Reads <b>, <color=#rrggbb>, their closing tags, "&lt;" and "&amp;". Anything else is text.
ParsedMarkup ParseMarkup(std::string_view markup);

/// Makes text safe to put inside markup: it is then shown exactly as it is.
std::string EscapeMarkup(std::string_view text);

}  // namespace brindlecot
