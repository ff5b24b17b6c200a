#pragma once

#include <fmt/format.h>

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brindlecot {

/// Words for a widget: a string shown as it stands, or words that follow the language (see `Tr`).
class Text {
public:
    Text() = default;
    Text(std::string words) : literal(std::move(words)) {}
    Text(const char* words) : literal(words) {}

    /// Words that `compose` gives; it is asked again whenever the language changes.
    static Text From(std::function<std::string()> compose);
    /// The translation of `key`, with `{0}`, `{1}`... replaced by the arguments.
    static Text FromKey(std::string key, std::vector<std::string> arguments = {});

    std::string Resolve() const { return compose ? compose() : literal; }

private:
    std::string literal;
    std::function<std::string()> compose;
};

/// The pattern with `{0}` to `{9}` replaced by the arguments; what has no argument stays as it is.
std::string FillIn(std::string_view pattern, std::span<const std::string> arguments);

/// The text without any occurrence of the word.
[[nodiscard]] std::string removeStringFromString(std::string text, std::string_view word);

/// The text with this key in whichever language is current: `Tr("Play")`, `Tr("Day {0}", day)`.
template <typename... Arguments>
Text Tr(std::string_view key, const Arguments&... arguments) {
    return Text::FromKey(std::string(key), {fmt::to_string(arguments)...});
}

}  // namespace brindlecot
