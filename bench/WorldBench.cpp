#include <benchmark/benchmark.h>

#include "HeapBytes.h"
#include "PlainBlocks.h"
#include "environment/creatures/MobManager.h"
#include "support/Sandbox.h"

namespace brindlecot {
namespace {

/// The flat world, with a slab of that many plain blocks under its floor.
SavedList WorldOf(std::int64_t blocks) {
    return WithPlainBlocks(Sandbox::FlatWorld(), blocks);
}

// From the record to a running world, the announcements half a second later included.
void LoadPlainBlocks(benchmark::State& state) {
    const SavedList world = WorldOf(state.range());
    for (auto _ : state) {
        Sandbox sandbox;
        sandbox.StartWorld(world);
        sandbox.Settle();
        state.PauseTiming();
        sandbox.driver.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(LoadPlainBlocks)->Arg(10'000)->Arg(100'000)->Iterations(3)->Unit(benchmark::kMillisecond);

void MemoryOfPlainBlocks(benchmark::State& state) {
    Sandbox sandbox;
    sandbox.StartFlatWorld();
    const double before = HeapBytes();
    for (auto _ : state) sandbox.StartWorld(WorldOf(state.range()));
    sandbox.Settle();
    state.counters["bytes_per_block"] = (HeapBytes() - before) / static_cast<double>(state.range());
}
BENCHMARK(MemoryOfPlainBlocks)->Arg(100'000)->Iterations(1)->Unit(benchmark::kMillisecond);

// No frame runs, so the relight is left out.
void PlaceAndRemoveABlock(benchmark::State& state) {
    Sandbox sandbox;
    sandbox.StartWorld(WorldOf(state.range()));
    for (auto _ : state) {
        sandbox.Place("Dirt", Cell{5, 2});
        GetWorld().RemoveTile({{5, 2}});
    }
}
BENCHMARK(PlaceAndRemoveABlock)->Arg(1'000)->Arg(100'000)->Iterations(5'000)->Unit(benchmark::kMicrosecond);

// By day no ground is dark enough, so the whole world is searched.
void SpawnAttempt(benchmark::State& state) {
    Sandbox sandbox;
    sandbox.StartWorld(WorldOf(state.range()));
    for (auto _ : state) MobManager::instance->SpawnMobs();
}
BENCHMARK(SpawnAttempt)->Arg(100'000)->Iterations(50)->Unit(benchmark::kMillisecond);

void IdleFrame(benchmark::State& state) {
    Sandbox sandbox;
    sandbox.config.drawEveryFrame = state.range(1) != 0;
    sandbox.StartWorld(WorldOf(state.range(0)));
    sandbox.Settle();
    for (auto _ : state) sandbox.driver->RunFrames(1);
}
BENCHMARK(IdleFrame)
    ->ArgNames({"blocks", "drawn"})
    ->ArgsProduct({{1'000, 100'000}, {0, 1}})
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brindlecot
