/*
 * Turns markup into plain text plus spans in one pass, and escapes text that is to go inside
 * markup. At each position the reader tries a tag first and otherwise moves one character or
 * entity to the plain text, so a malformed tag comes out letter by letter. Spans take their bounds
 * from the length of the plain text at that moment, which keeps the two in step.
 */
#include "engine/text/Markup.h"

#include <algorithm>

#include "engine/math/Colour.h"

namespace brindlecot {
namespace {

constexpr std::string_view kColourTag = "<color=#";
constexpr std::size_t kColourDigits = 6;

class MarkupReader {
public:
    explicit MarkupReader(std::string_view markup) : rest(markup) {}

    ParsedMarkup Read() {
        while (!rest.empty()) {
            if (!ReadTag()) ReadCharacter();
        }
        // Tags that were never closed run to the end of the text.
        for (const std::size_t index : open) result.spans[index].end = result.plain.size();
        return std::move(result);
    }

private:
    bool Skip(std::string_view token) {
        if (!rest.starts_with(token)) return false;
        rest.remove_prefix(token.size());
        return true;
    }

    bool ReadTag() {
        if (Skip("<b>")) return Open({.bold = true});
        if (Skip("</b>")) return Close(true);
        if (Skip("</color>")) return Close(false);
        return ReadColourTag();
    }

    bool ReadColourTag() {
        const std::size_t end = kColourTag.size() + kColourDigits;
        // The tag takes 8 bytes and the digits 6, so the closing bracket must be at index 14; the
        // size check comes first so that this index exists.
        if (!rest.starts_with(kColourTag) || rest.size() <= end || rest[end] != '>') return false;
        const std::optional<std::uint32_t> rgb = ReadHexDigits(rest.substr(kColourTag.size(), kColourDigits));
        if (!rgb) return false;
        rest.remove_prefix(end + 1);
        return Open({.rgb = rgb});
    }

    void ReadCharacter() {
        if (Skip("&lt;")) {
            result.plain += '<';
        } else if (Skip("&amp;")) {
            result.plain += '&';
        } else {
            result.plain += rest.front();
            rest.remove_prefix(1);
        }
    }

    bool Open(MarkupSpan span) {
        span.begin = result.plain.size();
        // Kept as an index, because adding a span can move the others in memory.
        open.push_back(result.spans.size());
        result.spans.push_back(span);
        return true;
    }

    bool Close(bool bold) {
        // Tags may overlap: with bold opened before a colour, a closing bold tag ends the bold and
        // leaves the colour open. A closing tag that matches nothing is still consumed and does
        // not show.
        const auto innermost = std::find_if(
            open.rbegin(), open.rend(), [&](std::size_t index) { return result.spans[index].bold == bold; });
        if (innermost != open.rend()) {
            result.spans[*innermost].end = result.plain.size();
            open.erase(std::next(innermost).base());
        }
        return true;
    }

    std::string_view rest;
    ParsedMarkup result;
    std::vector<std::size_t> open;
};

}  // namespace

ParsedMarkup ParseMarkup(std::string_view markup) {
    return MarkupReader(markup).Read();
}

std::string EscapeMarkup(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        switch (character) {
            case '<': escaped += "&lt;"; break;
            case '&': escaped += "&amp;"; break;
            default: escaped += character;
        }
    }
    return escaped;
}

}  // namespace brindlecot
