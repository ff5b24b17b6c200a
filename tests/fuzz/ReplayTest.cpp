/*
 * Replays stored inputs through the fuzz targets as ordinary GoogleTest cases, with no fuzzer
 * needed. Each Corpus pairs a folder under CORPUS_FOLDER with a target function; one parameterised
 * test reads each entry of that folder and expects the target not to throw.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "engine/platform/Files.h"
#include "fuzz/FuzzTargets.h"

namespace brindlecot {
namespace {

/// The seeds of one fuzz target, and every input with which a fuzzer has found a fault in it.
struct Corpus {
    const char* folder;
    void (*target)(std::string_view bytes);
};

// GoogleTest finds this by argument-dependent lookup and prints the folder instead of the raw
// bytes of the struct.
void PrintTo(const Corpus& corpus, std::ostream* out) {
    *out << corpus.folder;
}

class ReplayTest : public testing::TestWithParam<Corpus> {};

TEST_P(ReplayTest, EveryInputKeepsTheTargetsPromises) {
    int replayed = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(CORPUS_FOLDER) / GetParam().folder)) {
        SCOPED_TRACE(entry.path());
        const std::optional<std::string> bytes = Files::Read(entry.path());
        ASSERT_TRUE(bytes) << "cannot be read";
        EXPECT_NO_THROW(GetParam().target(*bytes));
        ++replayed;
    }
    // An empty folder would otherwise pass without having tested anything.
    EXPECT_GT(replayed, 0);
}

INSTANTIATE_TEST_SUITE_P(Corpora, ReplayTest,
                         testing::Values(Corpus{"WorldFile", FuzzTargets::WorldFile},
                                         Corpus{"CloudCopy", FuzzTargets::CloudCopy},
                                         Corpus{"Settings", FuzzTargets::Settings}),
                         [](const auto& test) { return std::string(test.param.folder); });

}  // namespace
}  // namespace brindlecot
