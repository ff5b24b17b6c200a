/*
 * Runs one text tool command per call: main passes the arguments on as words, and Run picks the
 * command by its name and number of arguments. Tables and entries go to standard output, faults
 * and errors to standard error, so a result can be redirected into a file. The exit code is a
 * failure for faulty texts, wrong usage and exceptions alike.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <exception>

#include "core/text/Languages.h"
#include "text_tables/LocalisationConstructor.h"
#include "text_tables/LocalisationRoomMaker.h"

namespace brindlecot {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUsage = R"(usage:
  text_tables bake ASSETS RESOURCES                 writes the key list and every language's table
  text_tables check ASSETS                          reports clashing keys and faulty translations
  text_tables missing ASSETS CODE                   prints the English entries that a language lacks
  text_tables make-room RESOURCES FILE START COUNT  prints a table with empty entries inserted
)";

bool Check(const fs::path& assets) {
    const LocalisationConstructor english = LocalisationConstructor::ForEnglish(assets);
    bool sound = true;
    for (const Language& language : kLanguages) {
        // A fault does not end the loops, so one run lists the faults of all languages.
        for (const std::string& fault :
             english.FindFaults(TextSources::ReadEntries(assets, language.code), language.code)) {
            fmt::print(stderr, "Localisation/{}: {}\n", language.code, fault);
            sound = false;
        }
    }
    return sound;
}

bool Run(const std::vector<std::string>& words) {
    // `words` also holds the command itself, hence the + 1. A known command with the wrong number
    // of arguments matches nothing and ends at the usage text.
    const auto is = [&words](std::string_view command, std::size_t arguments) {
        return words.size() == arguments + 1 && words[0] == command;
    };
    if (is("check", 1)) return Check(words[1]);
    if (is("bake", 2)) {
        BakeTables(words[1], words[2]);
    } else if (is("missing", 2)) {
        const StringItems missing = LocalisationConstructor::ForEnglish(words[1]).FindMissing(
            TextSources::ReadEntries(words[1], words[2]));
        fmt::print("{}\n", TextSources::ToJson(missing));
    } else if (is("make-room", 4)) {
        // The braces follow the order of the members: start, count, file name. A word that does
        // not begin with a number makes stoi throw, which main reports.
        const LocalisationRoomMaker roomMaker{std::stoi(words[3]), std::stoi(words[4]), words[2]};
        fmt::print("{}\n", roomMaker.MakeRoomInJson(words[1]).ToJson());
    } else {
        fmt::print(stderr, "{}", kUsage);
        return false;
    }
    return true;
}

}  // namespace
}  // namespace brindlecot

int main(int argc, char** argv) {
    try {
        return brindlecot::Run({argv + 1, argv + argc}) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
