#pragma once

#include <string>
#include <string_view>

#include "engine/text/Text.h"

namespace brindlecot {

/// The text with this key in the current language. An item's description has the item's name as its key,
/// an objective's text the objective's title. Give widgets `Tr(key)` instead: it follows a change of
/// language.
std::string Localised(std::string_view key);

/// The same, with `{0}`, `{1}`... replaced by the arguments.
template <typename... Arguments>
std::string Localised(std::string_view key, const Arguments&... arguments) {
    return Tr(key, arguments...).Resolve();
}

/// What an item, objective, chapter, achievement or skin is called in the current language.
std::string LocalisedName(std::string_view englishName);

/// The same for a widget, following a change of language.
Text TrName(std::string_view englishName);

/// The translation of a text that is a key, and any other text as it is.
std::string LocalisedIfKey(std::string_view text);

}  // namespace brindlecot
