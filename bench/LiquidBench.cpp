/*
 * Times liquids while they spread and after they have come to rest. WorldOfSources writes sources
 * above stone shelves into a saved world; SettleSources runs frames until the liquid manager
 * reports no more flow, while FrameOfSettledWater waits for that first and then times ordinary
 * frames.
 */
#include <benchmark/benchmark.h>

#include "FrameTimes.h"
#include "liquids/LiquidManagerVanter.h"
#include "support/Sandbox.h"

namespace brindlecot {
namespace {

/// Shelves with a source every 14 cells, so that each spreads as far as it can.
SavedList WorldOfSources(std::int64_t sources, const char* liquid) {
    constexpr int kSpacing = 14;
    constexpr int kPerShelf = 20;
    SavedList world = Sandbox::FlatWorld();
    auto& blocks = world.savableBlocks.baseBlockDictionary[kMainLayer];
    // Source 20 begins the second shelf at {0, 12}. Each source gets stone from 7 cells left of it
    // to 6 cells right, 14 in all, so the pieces of a shelf join without a gap.
    for (int i = 0; i < sources; ++i) {
        const Cell source{i % kPerShelf * kSpacing, 10 + i / kPerShelf * 2};
        blocks.Set(source, liquid);
        for (int x = -kSpacing / 2; x < kSpacing / 2; ++x) blocks.Set(source + Cell{x, -1}, "Stone");
    }
    return world;
}

void SettleSources(benchmark::State& state, const char* liquid) {
    Sandbox sandbox;
    sandbox.StartWorld(WorldOfSources(state.range(), liquid));
    sandbox.SaveAndBeginReload();
    sandbox.driver->TakeStats();
    for (auto _ : state) {
        while (LiquidManagerVanter::instance->IsFlowing()) sandbox.driver->RunFrames(1);
    }
    ReportSlowFrames(state, *sandbox.driver);
}
// One iteration, since the flow is over after it and a second would find nothing to time.
BENCHMARK_CAPTURE(SettleSources, water, "WaterBlock")
    ->Arg(1'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SettleSources, lava, "LavaBlock")->Arg(1'000)->Iterations(1)->Unit(benchmark::kMillisecond);

void FrameOfSettledWater(benchmark::State& state) {
    Sandbox sandbox;
    sandbox.StartWorld(WorldOfSources(state.range(), "WaterBlock"));
    while (LiquidManagerVanter::instance->IsFlowing()) sandbox.Run(1s);
    for (auto _ : state) sandbox.driver->RunFrames(1);
}
BENCHMARK(FrameOfSettledWater)->Arg(0)->Arg(1'000)->Iterations(1'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brindlecot
