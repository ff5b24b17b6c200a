#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brindlecot {

/// Reads JSON text value by value without building a tree. Besides the standard escapes it accepts those
/// of the world file, and control characters as they stand.
///
/// The first failure is kept and ends the input: from then on every read gives a blank value and every
/// loop stops, so a caller checks only once, at the end.
class JsonScanner {
public:
    explicit JsonScanner(std::string_view json) : text(json) {}

    /// The first character of the next value; NUL at the end of the input.
    [[nodiscard]] char Peek();
    /// Passes over the next value if it is null.
    [[nodiscard]] bool TakeNull() { return Peek() == 'n' && TakeWord("null"); }

    [[nodiscard]] bool ReadBool();
    [[nodiscard]] float ReadFloat();
    /// Also takes a number with a point or an exponent, and drops its fraction.
    [[nodiscard]] std::int64_t ReadInteger();
    /// The view lasts until the next string is read.
    [[nodiscard]] std::string_view ReadString();

    /// Calls `readElement()` at each element.
    void ReadArray(auto&& readElement) { ReadItems('[', ']', readElement); }

    /// Calls `readMember(name)` at each member's value.
    void ReadObject(auto&& readMember) {
        ReadItems('{', '}', [&] {
            const std::string_view name = ReadString();
            Expect(':');
            readMember(name);
        });
    }

    void SkipValue();
    void ExpectEnd();

    void Fail(std::string_view reason);
    /// Empty while nothing has failed.
    [[nodiscard]] const std::string& GetError() const { return error; }

private:
    void ReadItems(char open, char close, auto&& readItem) {
        Enter(open);
        if (error.empty() && !Take(close)) {
            do {
                readItem();
            } while (Take(','));
            Expect(close);
        }
        --depth;
    }

    void Enter(char open);
    bool Take(char expected);
    bool TakeOneOf(std::string_view characters);
    bool TakeDigits();
    bool TakeWord(std::string_view word);
    void Expect(char expected);
    std::string_view ScanNumber();
    double ToDouble(std::string_view number);
    std::string_view Unescape(std::string_view raw);

    std::string_view text;
    std::size_t position = 0;
    int depth = 0;
    std::string unescaped;
    std::string error;
};

}  // namespace brindlecot
