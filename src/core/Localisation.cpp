/*
 * Looks up translations by key, with the given text to fall back on where a name or text has no
 * key.
 */
#include "core/Localisation.h"

#include "core/text/Languages.h"
#include "core/text/LocalisationManager.h"

namespace brindlecot {
namespace {

std::string LocalisedOr(std::string_view key, std::string_view fallback) {
    return LocalisationManager::HasKey(key) ? Localised(key) : std::string(fallback);
}

}  // namespace

std::string Localised(std::string_view key) {
    return LocalisationManager::Get().GetLocalisedValue(key);
}

std::string LocalisedName(std::string_view englishName) {
    return LocalisedOr(KeyOfName(englishName), englishName);
}

Text TrName(std::string_view englishName) {
    // The lambda keeps its own copy of the name, since the view's characters may be gone when the
    // text is resolved.
    return Text::From([name = std::string(englishName)] { return LocalisedName(name); });
}

std::string LocalisedIfKey(std::string_view text) {
    return LocalisedOr(text, text);
}

}  // namespace brindlecot
