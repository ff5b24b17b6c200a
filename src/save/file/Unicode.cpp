/*
 * Converts between UTF-8, code points and UTF-16 by shifting and masking bits. The string writer
 * takes code points from UTF-8 and splits them into units, while the scanner turns units from
 * escapes back into UTF-8. Malformed UTF-8 gives question marks instead of an error.
 */
#include "save/file/Unicode.h"

#include <bit>

namespace brindlecot {
namespace {

constexpr char32_t kLastOfTwoBytes = 0x7FF;
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr int kSurrogateBits = 10;
constexpr char32_t kSurrogateMask = (1 << kSurrogateBits) - 1;

constexpr int kLongestSequence = 4;
constexpr int kTrailBits = 6;
constexpr char32_t kTrailMask = (1 << kTrailBits) - 1;
constexpr char32_t kTrailMark = 0x80;
// Indexed by the number of trail bytes.
constexpr unsigned char kLeadMarks[kLongestSequence] = {0x00, 0xC0, 0xE0, 0xF0};

int LeadingOnes(char byte) {
    return std::countl_one(static_cast<unsigned char>(byte));
}

bool IsSurrogate(char32_t unit, char32_t kind) {
    // Clears the ten payload bits and compares the rest: 0xDE00 becomes 0xDC00, a low surrogate.
    return (unit & ~kSurrogateMask) == kind;
}

void AppendUtf8(std::string& out, char32_t code) {
    // U+20AC has two trail bytes and becomes E2 82 AC.
    int trailCount = (code > kLastAscii) + (code > kLastOfTwoBytes) + (code >= kFirstPaired);
    out += static_cast<char>(kLeadMarks[trailCount] | code >> trailCount * kTrailBits);
    while (trailCount-- > 0)
        out += static_cast<char>(kTrailMark | (code >> trailCount * kTrailBits & kTrailMask));
}

}  // namespace

char32_t TakeCodePoint(std::string_view& text) {
    const int length = LeadingOnes(text.front());
    // The mask narrows with the length: 0x7F for ASCII, 0x1F for two bytes, 0x07 for four.
    char32_t code = text.front() & kLastAscii >> length;
    text.remove_prefix(1);
    // A single leading one marks a trail byte without a lead. It is already removed, so the
    // caller's loop moves on.
    if (length == 1 || length > kLongestSequence) return '?';
    for (int index = 1; index < length; ++index) {
        // The byte that breaks the sequence stays in the text and starts the next character: E2 41
        // gives a question mark, then "A".
        if (text.empty() || LeadingOnes(text.front()) != 1) return '?';
        code = code << kTrailBits | (text.front() & kTrailMask);
        text.remove_prefix(1);
    }
    return code <= kLastCodePoint ? code : '?';
}

std::u16string ToUtf16(char32_t code) {
    if (code < kFirstPaired) return {static_cast<char16_t>(code)};
    const char32_t offset = code - kFirstPaired;
    // U+1F600 leaves the offset 0xF600, which splits into D83D and DE00.
    return {static_cast<char16_t>(kHighSurrogate | offset >> kSurrogateBits),
            static_cast<char16_t>(kLowSurrogate | (offset & kSurrogateMask))};
}

std::string ToUtf8(std::u16string_view units) {
    std::string text;
    for (std::size_t index = 0; index < units.size(); ++index) {
        char32_t code = units[index];
        const bool hasNext = index + 1 < units.size();
        // Only a high half directly followed by a low one is joined, and the second is then
        // skipped. A lone half is encoded as three bytes.
        if (IsSurrogate(code, kHighSurrogate) && hasNext && IsSurrogate(units[index + 1], kLowSurrogate)) {
            code = kFirstPaired +
                   ((code & kSurrogateMask) << kSurrogateBits | (units[++index] & kSurrogateMask));
        }
        AppendUtf8(text, code);
    }
    return text;
}

}  // namespace brindlecot
