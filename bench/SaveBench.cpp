/*
 * Times the saving, reading and listing of worlds made of plain blocks. WriteWorld and ReadWorld
 * work on JSON in memory, without the disk, while ListTwentyWorlds saves real files and has the
 * save manager read them back.
 */
#include <benchmark/benchmark.h>

#include "PlainBlocks.h"
#include "engine/Engine.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/scene/SceneManager.h"
#include "save/WorldFiles.h"
#include "save/WorldSaveManager.h"
#include "save/file/WorldJson.h"
#include "save/file/WorldLimits.h"

namespace brindlecot {
namespace {

SavedList WorldOf(std::int64_t blockCount) {
    return WithPlainBlocks(SavedList::NewWorld(false), blockCount, "Oak Planks");
}

/// All that a save does before the bytes go to the device.
void WriteWorld(benchmark::State& state) {
    const SavedList world = WorldOf(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(FindBreachOfLimits(world));
        benchmark::DoNotOptimize(WriteWorldJson(world));
    }
}
BENCHMARK(WriteWorld)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void ReadWorld(benchmark::State& state) {
    // Written before the loop, so that the parsing alone is timed.
    const std::string bytes = WriteWorldJson(WorldOf(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(ReadWorldJson(bytes));
}
BENCHMARK(ReadWorld)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void ListTwentyWorlds(benchmark::State& state) {
    // Declared before the engine and therefore destroyed after it, so the folder outlives
    // everything that may still use it.
    const TemporaryFolder folder;
    EngineConfig config;
    config.KeepEverythingIn(folder.GetPath());
    Engine engine(config);
    for (int index = 0; index < 20; ++index) {
        // The names run from 0 to 19. A failed save ends the benchmark with an error, as a shorter
        // list would give a time that looks too good.
        if (!WorldFiles::Save(std::to_string(index), WorldOf(5'000)))
            return state.SkipWithError("cannot save");
    }
    auto& worlds = engine.GetScenes().GetPersistentScene().CreateWith<WorldSaveManager>("Worlds", nullptr);
    for (auto _ : state) benchmark::DoNotOptimize(worlds.GetAllSavesAsWorldData());
}
BENCHMARK(ListTwentyWorlds)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brindlecot
