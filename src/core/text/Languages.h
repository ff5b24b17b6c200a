#pragma once

#include <array>
#include <string>
#include <string_view>

namespace brindlecot {

struct Language {
    std::string_view code;
    std::string_view deviceCode;
    std::string_view englishName;
    std::string_view ownName;
};

/// A language's position here is its number in the settings.
inline constexpr std::array<Language, 8> kLanguages{{
    {"Ar", "ar", "Arabic", "العربية"},
    {"De", "de", "German", "Deutsch"},
    {"En", "en", "English", "English"},
    {"Es", "es", "Spanish", "Español"},
    {"Fr", "fr", "French", "Français"},
    {"Ja", "ja", "Japanese", "日本語"},
    {"Pt", "pt", "Portuguese", "Português"},
    {"Ru", "ru", "Russian", "Русский"},
}};

inline constexpr int kEnglish = 2;

/// The number of the language that is spoken when `number` is chosen: English for one outside the table.
constexpr int SpokenLanguage(int number) {
    return number >= 0 && number < static_cast<int>(kLanguages.size()) ? number : kEnglish;
}

/// A thing's plain name is the key of its description, so its translated name needs another.
inline std::string KeyOfName(std::string_view englishName) {
    return std::string("name:").append(englishName);
}

}  // namespace brindlecot
