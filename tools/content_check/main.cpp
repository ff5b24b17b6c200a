#include <fmt/format.h>

#include <cstdlib>

#include "content_check/ContentCheck.h"

int main(int argc, char** argv) {
    using namespace brindlecot;
    if (argc != 2) {
        fmt::print(stderr, "usage: content_check ASSETS\n");
        return EXIT_FAILURE;
    }
    try {
        std::vector<std::string> faults = CheckDefinitions(ReadDataFiles(argv[1]));
        std::ranges::move(CheckTexts(argv[1]), std::back_inserter(faults));
        for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
        return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
