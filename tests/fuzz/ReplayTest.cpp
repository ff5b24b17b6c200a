#include <gtest/gtest.h>

#include "engine/platform/Files.h"
#include "fuzz/FuzzTargets.h"

namespace brindlecot {
namespace {

/// The corpus holds the seeds, and every input with which a fuzzer has found a fault.
void Replay(const char* name, void (*target)(std::string_view)) {
    int replayed = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(CORPUS_FOLDER) / name)) {
        SCOPED_TRACE(entry.path());
        EXPECT_NO_THROW(target(Files::Read(entry.path()).value()));
        ++replayed;
    }
    EXPECT_GT(replayed, 0);
}

TEST(ReplayTest, WorldFiles) {
    Replay("WorldFile", FuzzTargets::WorldFile);
}

TEST(ReplayTest, CloudCopies) {
    Replay("CloudCopy", FuzzTargets::CloudCopy);
}

TEST(ReplayTest, Settings) {
    Replay("Settings", FuzzTargets::Settings);
}

}  // namespace
}  // namespace brindlecot
