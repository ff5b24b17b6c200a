#include <benchmark/benchmark.h>

#include <cstdio>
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
    const std::filesystem::path program =
        std::filesystem::canonical("/proc/self/exe").replace_filename("brindlecot-drive");
    const std::string command = fmt::format("'{}' --draw --data-dir '{}' '{}'", program.string(),
                                            folder.string(), (folder / "script").string());
    for (auto _ : state) {
        FILE* answers = popen(command.c_str(), "r");
        if (!answers) return state.SkipWithError("cannot start the driver");
        int letter = 0;
        while (letter != '\n' && letter != EOF) letter = std::fgetc(answers);
        state.PauseTiming();
        const int status = pclose(answers);
        if (letter != '\n' || status != 0) return state.SkipWithError("the driver failed");
        state.ResumeTiming();
    }
}
BENCHMARK(LaunchToTheFirstMenuFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace brindlecot
