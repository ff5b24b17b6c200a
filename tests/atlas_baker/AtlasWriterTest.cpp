#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <stdexcept>

#include "atlas_baker/ArtDocument.h"
#include "atlas_baker/AtlasWriter.h"
#include "engine/platform/Files.h"
#include "engine/platform/TemporaryFolder.h"

namespace brindlecot {
namespace {

/// Files written while it lives stop at `bytes`, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : previousSignal(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &previous);
        const rlimit limited{bytes, previous.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousSignal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous{};
    void (*previousSignal)(int);
};

// The game reads the atlas as it draws, so a bake that fails half-way must leave it the last whole atlas.
TEST(AtlasWriterTest, ABakeThatCannotBeWrittenOutKeepsTheLastAtlas) {
    const TemporaryFolder folder;
    const auto sheet = folder.GetPath() / "tiles.svg";
    std::ofstream(sheet)
        << R"(<svg xmlns="http://www.w3.org/2000/svg"><symbol id="tile" viewBox="0 0 64 64">)"
           R"(<rect width="64" height="64" fill="#f00"/></symbol></svg>)";
    const auto atlas = folder.GetPath() / "sprites.atlas";
    ASSERT_FALSE(Files::WriteAtomically(atlas, "the last atlas"));
    const ArtDocument document({sheet});

    {
        const FileSizeLimit full(64);
        EXPECT_THROW(WriteAtlas(document, atlas), std::runtime_error);
    }
    EXPECT_EQ(Files::Read(atlas), "the last atlas");
    WriteAtlas(document, atlas);
    EXPECT_GT(std::filesystem::file_size(atlas), 64);
}

}  // namespace
}  // namespace brindlecot
