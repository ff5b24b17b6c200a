/*
 * Resolves words late and fills in patterns. FromKey keeps the key and its arguments in a closure,
 * so each Resolve translates anew and passes the result through FillIn.
 */
#include "engine/text/Text.h"

#include "engine/Engine.h"
#include "engine/widgets/WidgetSystem.h"

namespace brindlecot {

Text Text::From(std::function<std::string()> compose) {
    Text text;
    text.compose = std::move(compose);
    return text;
}

Text Text::FromKey(std::string key, std::vector<std::string> arguments) {
    return From([key = std::move(key), arguments = std::move(arguments)] {
        return FillIn(GetEngine().GetWidgets().Translate(key), arguments);
    });
}

std::string FillIn(std::string_view pattern, std::span<const std::string> arguments) {
    std::string filled;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const bool braced = pattern[at] == '{' && at + 2 < pattern.size() && pattern[at + 2] == '}';
        // A character below '0' wraps round to a huge index, so it counts as having no argument
        // and the brace is copied as it stands.
        const std::size_t index = braced ? static_cast<std::size_t>(pattern[at + 1] - '0') : arguments.size();
        if (index < arguments.size()) {
            filled += arguments[index];
            at += 2;
        } else {
            filled += pattern[at];
        }
    }
    return filled;
}

std::string removeStringFromString(std::string text, std::string_view word) {
    // An empty word is found at once wherever the search starts, and erasing nothing would keep
    // the loop going forever.
    if (word.empty()) return text;
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at))
        text.erase(at, word.size());
    return text;
}

}  // namespace brindlecot
