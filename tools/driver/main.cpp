/*
 * Turns the command line into an engine configuration, then runs a script against a Driver, from a
 * file or from standard input. Answers go to standard output, while usage and caught exceptions
 * are reported apart from them. The exit code is 0 when every command succeeded, 2 for a bad
 * command line, and the ordinary failure code when a command failed or an exception came out.
 */
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <span>
#include <sstream>

#include "driver/Driver.h"
#include "driver/Interpreter.h"
#include "engine/platform/Log.h"
#include "engine/platform/TemporaryFolder.h"

namespace brindlecot {
namespace {

constexpr int kUsageError = 2;
constexpr int kSmallestSide = 200;
constexpr int kLargestSide = 8192;

constexpr std::string_view kUsage =
    "usage: brindlecot-drive [--data-dir DIR] [--seed N] [--size WxH] [--language CODE] [--draw] [SCRIPT]";

// An empty script name means that commands are read from standard input.
struct Options {
    EngineConfig config;
    std::string script;
};

// For "1280x720" the first number stops at the x, which is then read as the separator. The sides
// are stored before they are checked, so after a refusal the configuration must be dropped, as
// ReadOptions does.
bool ReadSize(std::istream& text, EngineConfig& config) {
    const auto fits = [](int side) { return side >= kSmallestSide && side <= kLargestSide; };
    char cross = 0;
    return text >> config.width >> cross >> config.height && cross == 'x' && fits(config.width) &&
           fits(config.height);
}

bool ReadOption(std::string_view name, std::string value, EngineConfig& config) {
    std::istringstream text(value);
    // Reaching the end shows that the number used up the whole value; "12x" stops short and is
    // refused.
    if (name == "--seed") return text >> config.seed && text.eof();
    if (name == "--size") return ReadSize(text, config) && text.eof();
    if (name == "--data-dir") {
        config.KeepEverythingIn(value);
    } else if (name == "--language") {
        config.language = value;
    } else {
        return false;
    }
    // Reached by the two options that take free text, for which an empty value counts as an error.
    return !value.empty();
}

std::optional<Options> ReadOptions(std::span<char*> arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--draw") {
            options.config.drawEveryFrame = true;
        } else if (argument.starts_with("--")) {
            // The next argument is the value whatever it looks like, even if it starts with two
            // dashes.
            ++i;
            if (i == arguments.size() || !ReadOption(argument, arguments[i], options.config))
                return std::nullopt;
        } else if (options.script.empty()) {
            options.script = argument;
        } else {
            return std::nullopt;
        }
    }
    return options;
}

int Drive(Options options) {
    std::ifstream script;
    if (!options.script.empty()) script.open(options.script);
    // A stream that was never opened tests as good, so this fails only when a named script could
    // not be opened.
    if (!script) throw std::runtime_error("cannot read " + options.script);

    // Without a folder of its own the run is a throw-away one: it never touches a player's worlds.
    std::optional<TemporaryFolder> scratch;
    if (options.config.dataFolder.empty()) options.config.KeepEverythingIn(scratch.emplace().GetPath());

    // Constructed after the scratch folder and so destroyed before it: the folder object outlives
    // the app that uses it.
    Driver driver(options.config);
    return RunScript(driver, script.is_open() ? script : std::cin, std::cout) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace brindlecot

int main(int argc, char** argv) {
    using namespace brindlecot;
    const std::optional<Options> options = ReadOptions({argv + 1, argv + argc});
    if (!options) {
        std::cerr << kUsage << '\n';
        return kUsageError;
    }
    try {
        return Drive(*options);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
