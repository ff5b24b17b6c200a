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
    std::string_view invitation;  ///< On its button of the launch screen.
};

/// A language's position here is its number in the settings.
inline constexpr std::array<Language, 8> kLanguages{{
    {"Ar", "ar", "Arabic", "العربية", "العب بالعربية"},
    {"De", "de", "German", "Deutsch", "Auf Deutsch spielen"},
    {"En", "en", "English", "English", "Play in English"},
    {"Es", "es", "Spanish", "Español", "Jugar en español"},
    {"Fr", "fr", "French", "Français", "Jouer en français"},
    {"Ja", "ja", "Japanese", "日本語", "日本語でプレイ"},
    {"Pt", "pt", "Portuguese", "Português", "Jogar em português"},
    {"Ru", "ru", "Russian", "Русский", "Играть на русском"},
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
