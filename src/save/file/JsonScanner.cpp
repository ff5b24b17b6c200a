/*
 * Reads JSON with one position that moves forward through the text. A read skips whitespace
 * through Peek, takes its token and leaves the position just behind it. Fail moves the position to
 * the end, where Peek gives NUL and no separator is found, so the loops over arrays and objects
 * run out by themselves. A caller reads its values, then calls ExpectEnd, then looks at GetError.
 */
#include "save/file/JsonScanner.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>

#include "save/file/JsonForms.h"
#include "save/file/Unicode.h"
#include "save/file/WorldLimits.h"

namespace brindlecot {
namespace {

// Two to the 63rd is exact as a double, while the largest 64-bit integer is not. Comparing
// strictly below it keeps the cast in ReadInteger within range.
constexpr double kBeyondInt64 = 0x1p63;

/// Whether all of the text is a number that fits.
template <typename Number>
bool ParseWhole(std::string_view text, Number& number, auto... base) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto result = std::from_chars(begin, end, number, base...);
    return result.ec == std::errc() && result.ptr == end;
}

/// Removes the \uXXXX escapes that the text starts with.
std::u16string TakeUtf16Escapes(std::string_view& text) {
    constexpr std::string_view kPrefix = "\\u";
    constexpr std::size_t kDigits = 4;
    constexpr int kHexadecimal = 16;
    std::u16string units;
    std::uint16_t unit = 0;
    // Takes neighbouring escapes together, so that ToUtf8 sees both halves of a surrogate pair. A
    // malformed escape ends the run and stays in the text, where the next call finds no units and
    // reports it.
    while (text.starts_with(kPrefix) && text.size() >= kPrefix.size() + kDigits &&
           ParseWhole(text.substr(kPrefix.size(), kDigits), unit, kHexadecimal)) {
        units += static_cast<char16_t>(unit);
        text.remove_prefix(kPrefix.size() + kDigits);
    }
    return units;
}

/// Moves the escape that the text starts with into `out`; false when it is no valid escape.
bool TakeEscape(std::string_view& text, std::string& out) {
    // There is a second character because ReadString steps over whatever follows a backslash, so a
    // string cannot end between the two.
    const char letter = text[1];
    if (letter == 'u') {
        const std::u16string units = TakeUtf16Escapes(text);
        out += ToUtf8(units);
        return !units.empty();
    }
    const std::size_t escape = kEscapeLetters.find(letter);
    const bool isOurs = escape != std::string_view::npos;
    out += isOurs ? kEscapedCharacters[escape] : letter;
    text.remove_prefix(2);
    // The slash is a standard escape that stands for itself and is missing from our letters. Other
    // unknown letters make the string fail.
    return isOurs || letter == '/';
}

}  // namespace

char JsonScanner::Peek() {
    for (; position < text.size(); ++position) {
        const char next = text[position];
        if (next != ' ' && next != '\n' && next != '\r' && next != '\t') return next;
    }
    return '\0';
}

bool JsonScanner::ReadBool() {
    if (TakeWord("true")) return true;
    if (!TakeWord("false")) Fail("expected true or false");
    return false;
}

float JsonScanner::ReadFloat() {
    const double number = ToDouble(ScanNumber());
    // Compared as a double before narrowing: 1e39 fits a double but not a float.
    if (std::abs(number) <= std::numeric_limits<float>::max()) return static_cast<float>(number);
    Fail("a number is too large");
    return 0;
}

std::int64_t JsonScanner::ReadInteger() {
    const std::string_view token = ScanNumber();
    // The exact attempt comes first, since a double would turn 9007199254740993 into
    // 9007199254740992. "3.9" stops at the point, fails here and becomes 3 below.
    if (std::int64_t exact = 0; ParseWhole(token, exact)) return exact;
    const double number = ToDouble(token);
    if (std::abs(number) < kBeyondInt64) return static_cast<std::int64_t>(number);
    Fail("a number is too large");
    return 0;
}

std::string_view JsonScanner::ReadString() {
    Expect('"');
    const std::size_t start = position;
    bool hasEscapes = false;
    for (; position < text.size() && text[position] != '"'; ++position) {
        if (text[position] != '\\') continue;
        hasEscapes = true;
        // Steps over the escaped character, so that an escaped quote does not end the string.
        ++position;
    }
    // The position can be one past the end here, when the last byte is a backslash.
    if (position >= text.size()) {
        Fail("a string does not end");
        return {};
    }
    const std::string_view raw = text.substr(start, position++ - start);
    // Without escapes the view points into the input; otherwise it points into `unescaped`, which
    // the next string with escapes overwrites. A member's name should therefore be used before its
    // value is read.
    return hasEscapes ? Unescape(raw) : raw;
}

// The recursion is bounded by Enter, which fails beyond the nesting limit before an element is
// read.
void JsonScanner::SkipValue() {
    if (TakeNull()) return;
    switch (Peek()) {
        case '{': ReadObject([this](std::string_view) { SkipValue(); }); break;
        case '[': ReadArray([this] { SkipValue(); }); break;
        case '"': std::ignore = ReadString(); break;
        case 't':
        case 'f': std::ignore = ReadBool(); break;
        default: ScanNumber();
    }
}

void JsonScanner::ExpectEnd() {
    // Peek also gives NUL for a NUL byte in the text, so the position decides whether this is the
    // end.
    if (Peek() != '\0' || position < text.size()) Fail("expected the end");
}

void JsonScanner::Fail(std::string_view reason) {
    if (error.empty()) error = fmt::format("{} at byte {}", reason, position);
    position = text.size();
}

void JsonScanner::Enter(char open) {
    Expect(open);
    // Counted even on failure, because ReadItems lowers the depth again in either case.
    if (++depth > world_limits::kNesting) Fail("values are nested too deeply");
}

bool JsonScanner::Take(char expected) {
    if (Peek() != expected) return false;
    ++position;
    return true;
}

// Unlike Take, this does not skip whitespace, so a number cannot contain gaps.
bool JsonScanner::TakeOneOf(std::string_view characters) {
    if (position == text.size() || characters.find(text[position]) == std::string_view::npos) return false;
    ++position;
    return true;
}

bool JsonScanner::TakeDigits() {
    const std::size_t start = position;
    while (position < text.size() && text[position] >= '0' && text[position] <= '9') ++position;
    return position > start;
}

bool JsonScanner::TakeWord(std::string_view word) {
    if (Peek() != word.front() || !text.substr(position).starts_with(word)) return false;
    position += word.size();
    return true;
}

void JsonScanner::Expect(char expected) {
    if (!Take(expected)) Fail(fmt::format("expected {}", expected));
}

std::string_view JsonScanner::ScanNumber() {
    const bool isNegative = Peek() == '-';
    const std::size_t start = position;
    position += isNegative;
    // A leading zero stands alone: "012" gives the token "0", and the 1 behind it fails at
    // whatever is expected next.
    bool isValid = TakeOneOf("0") || TakeDigits();
    if (TakeOneOf(".")) isValid &= TakeDigits();
    if (TakeOneOf("eE")) {
        TakeOneOf("+-");
        isValid &= TakeDigits();
    }
    if (isValid) return text.substr(start, position - start);
    Fail("expected a number");
    // Still a number, so the callers' parsing gives zero without a special case.
    return "0";
}

double JsonScanner::ToDouble(std::string_view number) {
    double value = 0;
    // A number such as 1e999 leaves the value at zero.
    if (!ParseWhole(number, value)) Fail("a number is out of range");
    return value;
}

std::string_view JsonScanner::Unescape(std::string_view raw) {
    unescaped.clear();
    while (!raw.empty() && error.empty()) {
        if (raw.front() != '\\') {
            unescaped += raw.front();
            raw.remove_prefix(1);
        } else if (!TakeEscape(raw, unescaped)) {
            Fail("a string has a bad escape");
        }
    }
    return unescaped;
}

}  // namespace brindlecot
