#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/platform/Files.h"
#include "engine/platform/TemporaryFolder.h"

namespace brindlecot {

namespace {

TEST(FilesTest, AWriterKilledAtAnyMomentLeavesTheOldFileOrTheNew) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.GetPath() / "world";
    const std::string versions[] = {std::string(300'000, 'a'), std::string(500'000, 'b')};
    ASSERT_FALSE(Files::WriteAtomically(file, versions[0]));

    for (int round = 0; round < 30; ++round) {
        const pid_t writer = fork();
        ASSERT_NE(writer, -1);
        for (int version = 0; writer == 0; version ^= 1)
            std::ignore = Files::WriteAtomically(file, versions[version]);

        // The wait only chooses the moment of the kill, and no moment may lose the file. Each round kills
        // later, so that over the rounds the kill lands in every step of several writes, each of which
        // takes a millisecond or two.
        std::this_thread::sleep_for(std::chrono::microseconds(500 + 370 * round));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        const std::optional<std::string> found = Files::Read(file, 1'000'000);
        ASSERT_TRUE(found == versions[0] || found == versions[1]) << "round " << round;
    }
}

}  // namespace

}  // namespace brindlecot
