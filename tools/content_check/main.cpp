#include <fmt/format.h>

#include <cstdlib>

#include "content_check/ContentCheck.h"

int main(int argc, char** argv) {
    using namespace brindlecot;
    if (argc != 2) {
        fmt::print(stderr, "usage: content_check ASSETS\n");
        return EXIT_FAILURE;
    }
    bool isSound = true;
    const auto report = [&](const std::vector<std::string>& faults) {
        for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
        isSound &= faults.empty();
    };
    try {
        // Reported before the texts are read, which fail on the same fault of a file with less detail.
        report(CheckDefinitions(ReadDataFiles(argv[1])));
        report(CheckTexts(argv[1]));
        return isSound ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
