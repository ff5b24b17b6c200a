#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "PlainBlocks.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Image.h"
#include "save/WorldFiles.h"
#include "save/WorldSaveManager.h"
#include "support/Sandbox.h"

namespace brindlecot {
namespace {

constexpr int kWorlds = 20;
constexpr int kBlocks = 5000;

/// From the tap to the drawn list: every file is read, and every thumbnail decoded.
void OpenTheWorldList(benchmark::State& state) {
    Sandbox sandbox;
    sandbox.Restart();
    Driver& driver = *sandbox.driver;
    driver.ReachMenu();

    const SavedList world = WithPlainBlocks(SavedList::NewWorld(false), kBlocks);
    const Image thumbnail = GetEngine().GetGraphics().Capture().Resized(WorldSaveManager::kThumbnailWidth,
                                                                        WorldSaveManager::kThumbnailHeight);
    for (int number = 0; number < kWorlds; ++number) {
        const std::string name = fmt::format("World {}", number);
        if (!WorldFiles::Save(name, world) || !thumbnail.WritePng(WorldFiles::GetThumbnailPath(name))) {
            return state.SkipWithError("cannot write the worlds");
        }
    }
    for (auto _ : state) {
        driver.Tap("menu.play");
        benchmark::DoNotOptimize(GetEngine().GetGraphics().Capture());
        state.PauseTiming();
        driver.Tap("worlds.close");
        state.ResumeTiming();
    }
}
BENCHMARK(OpenTheWorldList)->Unit(benchmark::kMillisecond)->UseRealTime();

/// A later launch, in a process of its own so that nothing is loaded yet, up to the drawn menu: the driver
/// runs that far before it answers its first command. The exit that follows is not timed.
void LaunchToTheFirstMenuFrame(benchmark::State& state) {
    Sandbox sandbox;
    sandbox.Restart();
    sandbox.driver->ReachMenu();
    const std::filesystem::path folder = sandbox.config.dataFolder;
    std::ofstream(folder / "script") << "stats\n";
    // Started without a shell, which would read the paths' quotes and spaces as its own.
    std::vector<std::string> words{
        std::filesystem::canonical("/proc/self/exe").replace_filename("brindlecot-drive").string(), "--draw",
        "--data-dir", folder.string(), (folder / "script").string()};
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    for (auto _ : state) {
        int answers[2];
        if (pipe2(answers, O_CLOEXEC) != 0) return state.SkipWithError("cannot make a pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, answers[1], STDOUT_FILENO);
        pid_t driver = 0;
        const bool started =
            posix_spawn(&driver, arguments[0], &actions, nullptr, arguments.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        close(answers[1]);
        char letter = 0;
        while (started && letter != '\n' && read(answers[0], &letter, 1) == 1) {
        }
        state.PauseTiming();
        int status = -1;
        if (started) waitpid(driver, &status, 0);
        close(answers[0]);
        if (letter != '\n' || status != 0) return state.SkipWithError("the driver failed");
        state.ResumeTiming();
    }
}
BENCHMARK(LaunchToTheFirstMenuFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace brindlecot
