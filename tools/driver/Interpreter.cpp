/*
 * Turns lines of text into calls on a Driver and writes the outcome of each as JSON. Words hands
 * out a line's arguments from the front, and Execute picks the call by the command's name, leaving
 * touches to Touch. Arguments are read and the end of the line is checked before the driver is
 * called, so a malformed command has no effect. A DriverError becomes a failed answer and the
 * script goes on; other exceptions leave RunScript and end it.
 */
#include "driver/Interpreter.h"

#include <charconv>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>

#include "core/DataManager.h"
#include "core/content/Catalogue.h"
#include "driver/Driver.h"

namespace brindlecot {

namespace {

using Json = nlohmann::ordered_json;

// The carriage return is here so that lines ending in CR LF lose it along with trailing blanks.
constexpr std::string_view kBlanks = " \t\r";
constexpr double kLongestWait = 1e6;
constexpr int kMostFingers = 100;

// The whole text must be the number: "12x" is refused because parsing stops before the end. The
// finite test turns away "inf" and "nan", which from_chars accepts for floating types.
template <class Number>
std::optional<Number> Parse(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (error != std::errc{} || end != text.end() || !std::isfinite(value)) return std::nullopt;
    return value;
}

/// The words of one command, taken from the front.
class Words {
public:
    // On a line of blanks find_last_not_of gives npos, and adding 1 wraps it to 0, which leaves
    // nothing. The words are views into the line, so the line must outlive them.
    explicit Words(std::string_view line) : rest(line.substr(0, line.find_last_not_of(kBlanks) + 1)) {
        SkipBlanks();
    }

    bool IsEmpty() const { return rest.empty(); }

    std::string_view Next(std::string_view what) { return Take(what, rest.find_first_of(kBlanks)); }

    /// All that is left, which may hold blanks.
    std::string Rest(std::string_view what) { return std::string(Take(what, rest.size())); }

    double Seconds() {
        const std::optional<double> seconds = Parse<double>(Next("SECONDS"));
        if (!seconds || *seconds < 0 || *seconds > kLongestWait)
            throw DriverError(fmt::format("SECONDS must be from 0 to {}", kLongestWait));
        return *seconds;
    }

    int Finger() {
        const std::optional<int> finger = Parse<int>(Next("N"));
        if (!finger || *finger < 0 || *finger >= kMostFingers)
            throw DriverError(fmt::format("N must be from 0 to {}", kMostFingers - 1));
        return *finger;
    }

    // "12.5,-3" is a point of the world. Whatever does not parse as exactly two numbers, such as
    // "menu.play", "3," or "1,2,3", is taken as a widget id.
    Target NextTarget() {
        const std::string_view word = Next("TARGET");
        const std::size_t comma = word.find(',');
        const std::optional<float> x = Parse<float>(word.substr(0, comma));
        const std::optional<float> y =
            comma == word.npos ? std::nullopt : Parse<float>(word.substr(comma + 1));
        return x && y ? Target(Vec2{*x, *y}) : Target(std::string(word));
    }

    /// Hands the last argument on once it is known to be the last.
    template <class Argument>
    Argument Last(Argument argument) const {
        ExpectEnd();
        return argument;
    }

    // Relies on trailing blanks having been cut off at the start, so that anything left is a real
    // word.
    void ExpectEnd() const {
        if (!IsEmpty()) throw DriverError(fmt::format("unexpected \"{}\"", rest));
    }

private:
    std::string_view Take(std::string_view what, std::size_t length) {
        if (IsEmpty()) throw DriverError(fmt::format("{} is missing", what));
        // The length is npos when no blank follows the word. substr cuts that down to what is
        // left, which is why the size of the result is removed and not the length.
        const std::string_view taken = rest.substr(0, length);
        rest.remove_prefix(taken.size());
        SkipBlanks();
        return taken;
    }

    // Keeps the rest either empty or starting with a word. With nothing but blanks left the search
    // gives npos, which the minimum brings back within range.
    void SkipBlanks() { rest.remove_prefix(std::min(rest.find_first_not_of(kBlanks), rest.size())); }

    std::string_view rest;
};

Json DescribeWidgets(const Driver& driver) {
    Json widgets = Json::array();
    for (const WidgetInfo& info : driver.GetWidgets()) {
        // Position and size are rounded separately, so x + w can differ by a pixel from the
        // rounded right edge: an x and w of 0.4 both give 0, though the edge at 0.8 rounds to 1.
        widgets.push_back({{"id", info.id},
                           {"x", std::lround(info.pixels.x)},
                           {"y", std::lround(info.pixels.y)},
                           {"w", std::lround(info.pixels.w)},
                           {"h", std::lround(info.pixels.h)},
                           {"text", info.text},
                           {"touchable", info.touchable},
                           {"overflows", info.overflows}});
    }
    return {{"widgets", widgets}};
}

Json DescribeStats(const FrameStats& stats) {
    return {{"frames", stats.frames},
            {"mean_ms", stats.mean},
            {"p99_ms", stats.p99},
            {"max_ms", stats.max},
            {"rss_mib", ResidentMebibytes()}};
}

/// False when `command` is not about fingers.
bool Touch(Driver& driver, std::string_view command, Words& words) {
    if (command == "tap") {
        driver.Tap(words.Last(words.NextTarget()));
    } else if (command == "hold") {
        // Read in a statement of its own, because C++ does not fix the order in which a call's
        // arguments are evaluated. Inside the call, the seconds could be taken from the line
        // first.
        const Target target = words.NextTarget();
        driver.Hold(target, words.Last(words.Seconds()));
    } else if (command == "drag") {
        const Target from = words.NextTarget();
        driver.Drag(from, words.Last(words.NextTarget()));
    } else if (command == "down" || command == "move") {
        const int finger = words.Finger();
        (driver.*(command == "down" ? &Driver::Down : &Driver::Move))(finger, words.Last(words.NextTarget()));
        // Down and Move run no frame themselves, so one runs here to let the touch take effect
        // before the answer.
        driver.RunFrames(1);
    } else if (command == "up") {
        driver.Up(words.Last(words.Finger()));
        driver.RunFrames(1);
    } else {
        // No word has been taken from the line by now, and the caller reports the command as
        // unknown.
        return false;
    }
    return true;
}

/// Returns what the answer holds besides "ok".
Json Execute(Driver& driver, std::string_view command, Words& words) {
    // These take no arguments. The member pointer is passed through Last, which throws on a
    // leftover word before the call is made.
    static const std::map<std::string_view, void (Driver::*)()> kBareCommands{
        {"save", &Driver::Save}, {"blur", &Driver::Blur}, {"quit", &Driver::Quit}};

    static const std::map<std::string_view, Json (*)(Driver&)> kQueries{
        {"widgets", [](Driver& running) { return DescribeWidgets(running); }},
        {"stats", [](Driver& running) { return DescribeStats(running.TakeStats()); }},
        {"catalogue", [](Driver&) { return Json(DescribeCatalogue(GetData())); }}};

    // Answered once the command is known to be whole, as asking for the stats starts their count anew.
    if (const auto query = kQueries.find(command); query != kQueries.end()) {
        words.ExpectEnd();
        return query->second(driver);
    }

    if (const auto bare = kBareCommands.find(command); bare != kBareCommands.end()) {
        (driver.*words.Last(bare->second))();
    } else if (command == "play") {
        // Takes the rest of the line, so a world's name may hold blanks; the text to type and the
        // file of a shot are read the same way.
        driver.Play(words.Rest("NAME"));
    } else if (command == "wait") {
        driver.Wait(words.Last(words.Seconds()));
    } else if (command == "type") {
        driver.Type(words.Rest("TEXT"));
    } else if (command == "shot") {
        driver.Shot(words.Rest("FILE"));
    } else if (!Touch(driver, command, words)) {
        throw DriverError(fmt::format("unknown command \"{}\"", command));
    }
    return Json::object();
}

}  // namespace

bool RunScript(Driver& driver, std::istream& commands, std::ostream& answers) {
    bool allSucceeded = true;
    for (std::string line; std::getline(commands, line);) {
        Words words(line);
        if (words.IsEmpty()) continue;
        const std::string_view command = words.Next("the command");
        // Tested on the first word, so a # further along is part of an argument.
        if (command.starts_with('#')) continue;

        Json answer{{"ok", true}};
        try {
            answer.update(Execute(driver, command, words));
        } catch (const DriverError& error) {
            // Replaces the whole answer, including the "ok" set above.
            answer = {{"ok", false}, {"error", error.what()}};
            allSucceeded = false;
        }
        // An error can quote bytes from the script that are not valid UTF-8. They are replaced,
        // since dump would throw on them by default. The indent of -1 keeps the answer on one
        // line.
        answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
    }
    return allSucceeded;
}

}  // namespace brindlecot
