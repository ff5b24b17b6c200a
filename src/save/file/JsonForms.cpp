/*
 * Appends single values to the caller's string in the form that the world file uses. A float is
 * either written as an integer with ".0" or rounded to decimal digits and an exponent, which are
 * then laid out plainly or with an E. A string alternates between runs that are copied whole and
 * single characters that are escaped. No state is kept between calls.
 */
#include "save/file/JsonForms.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

#include "save/file/Unicode.h"

namespace brindlecot {
namespace {

constexpr int kSignificantDigits = 7;
/// Whole numbers below it have no more than the seven digits that are kept, so they are written exactly.
constexpr float kFirstRoundedInteger = 1e7f;
constexpr int kLeastPlainExponent = -4;
constexpr int kMostPlainExponent = 14;
// Ample for an integer of 64 bits, which takes at most 20 characters with its sign.
constexpr std::size_t kNumberBufferSize = 32;

/// The value d.ddd times ten to the exponent.
struct Decimal {
    std::string digits;  ///< Without trailing zeros.
    int exponent;
};

// Lets the formatter round, then takes its text apart: 0.25 becomes "2.500000e-01", which gives
// the digits "25" and the exponent -1. The magnitude must be above zero, because zero would lose
// all its digits to the trimming.
Decimal RoundToDecimal(float magnitude) {
    const std::string text = fmt::format("{:.{}e}", magnitude, kSignificantDigits - 1);
    const std::size_t mark = text.find('e');
    std::string digits = text.substr(0, mark).erase(1, 1);
    digits.erase(digits.find_last_not_of('0') + 1);
    return {digits, std::stoi(text.substr(mark + 1))};
}

/// Puts the point after `wholeCount` digits, padding with zeros on whichever side needs them.
void AppendPlain(std::string& out, std::string digits, int wholeCount) {
    // For 0.0025 the digits are "25" and the count is -2, which gives "0." and "00" and "25".
    if (wholeCount <= 0) {
        out.append("0.").append(-wholeCount, '0').append(digits);
        return;
    }
    // One zero more than the whole part needs, so that a digit follows the point: "2" with a count
    // of 8 becomes "20000000.0".
    if (std::ssize(digits) <= wholeCount) digits.resize(wholeCount + 1, '0');
    out += digits.insert(wholeCount, ".");
}

void AppendWithExponent(std::string& out, std::string digits, int exponent) {
    if (digits.size() > 1) digits.insert(1, ".");
    // The width of three includes the sign, so the exponent has at least two digits, as in 1E-05
    // and 1E+20.
    fmt::format_to(std::back_inserter(out), "{}E{:+03}", digits, exponent);
}

/// Moves the characters that need no escape from the start of the text into `out`.
void AppendPlainRun(std::string& out, std::string_view& text) {
    const auto isPlain = [](unsigned char byte) {
        return byte >= ' ' && byte <= kLastAscii && byte != '"' && byte != '\\';
    };
    const auto length = static_cast<std::size_t>(std::ranges::find_if_not(text, isPlain) - text.begin());
    out.append(text.substr(0, length));
    text.remove_prefix(length);
}

void AppendAscii(std::string& out, char character) {
    const std::size_t escape = kEscapedCharacters.find(character);
    if (escape == std::string_view::npos) {
        // A control character without a letter of its own goes out raw, which JsonScanner accepts.
        out += character;
    } else {
        out += {'\\', kEscapeLetters[escape]};
    }
}

}  // namespace

void AppendJsonInteger(std::string& out, std::int64_t value) {
    char buffer[kNumberBufferSize];
    out.append(buffer, std::to_chars(buffer, std::end(buffer), value).ptr - buffer);
}

void AppendJsonFloat(std::string& out, float value) {
    if (!std::isfinite(value)) value = 0;
    // The size is tested first, so the cast below cannot overflow. Zero has to take this branch,
    // and negative zero loses its sign in it.
    if (std::abs(value) < kFirstRoundedInteger && value == std::trunc(value)) {
        AppendJsonInteger(out, static_cast<std::int64_t>(value));
        out += ".0";
        return;
    }
    // The sign is written apart because RoundToDecimal expects the point at the second character.
    if (value < 0) out += '-';
    const auto [digits, exponent] = RoundToDecimal(std::abs(value));
    // 0.0001 is still written plainly and 0.00001 becomes 1E-05; at the other end 1E+15 is the
    // first power of ten with an exponent.
    if (exponent >= kLeastPlainExponent && exponent <= kMostPlainExponent) {
        AppendPlain(out, digits, exponent + 1);
    } else {
        AppendWithExponent(out, digits, exponent);
    }
}

void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    // After each run the text is either empty or starts with a character that is not plain, so
    // TakeCodePoint never gets empty text.
    for (AppendPlainRun(out, text); !text.empty(); AppendPlainRun(out, text)) {
        const char32_t code = TakeCodePoint(text);
        if (code <= kLastAscii) {
            AppendAscii(out, static_cast<char>(code));
            continue;
        }
        for (char16_t unit : ToUtf16(code)) fmt::format_to(std::back_inserter(out), "\\u{:04x}", int{unit});
    }
    out += '"';
}

void AppendJsonName(std::string& out, std::string_view name) {
    out += '"';
    for (char character : name) {
        if (character == '"' || character == '\\') out += '\\';
        out += character;
    }
    out += '"';
}

}  // namespace brindlecot
