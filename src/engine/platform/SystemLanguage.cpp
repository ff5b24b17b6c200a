/*
 * Takes the leading lower-case letters of the first locale variable that is set and not empty.
 */
#include "engine/platform/SystemLanguage.h"

#include <cstdlib>

namespace brindlecot {

std::string SystemLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || *value == '\0') continue;
        const std::string locale = value;
        // "de_DE.UTF-8" gives "de"; "C" gives an empty string.
        return locale.substr(0, locale.find_first_not_of("abcdefghijklmnopqrstuvwxyz"));
    }
    return {};
}

}  // namespace brindlecot
