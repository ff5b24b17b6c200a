/*
 * Picks one of two jobs from the command line, an atlas or a contact sheet, and loads the sheets
 * only once the arguments fit. Exceptions from either job end as a line on stderr and a failing
 * exit code.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "atlas_baker/ArtDocument.h"
#include "atlas_baker/AtlasWriter.h"
#include "atlas_baker/ContactSheet.h"

int main(int argc, char** argv) try {
    using namespace brindlecot;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto sheetsFrom = [&](int first) {
        return ArtDocument({arguments.begin() + first, arguments.end()});
    };
    if (arguments.size() > 2 && arguments[0] == "--atlas") {
        WriteAtlas(sheetsFrom(2), arguments[1]);
    } else if (arguments.size() > 3 && arguments[0] == "--contact-sheet") {
        // The command line has the PNG before the filter, the function the other way round.
        WriteContactSheet(sheetsFrom(3), arguments[2], arguments[1]);
    } else {
        fmt::print(stderr, "usage: atlas_baker (--atlas FILE | --contact-sheet PNG FILTER) SHEET...\n");
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
