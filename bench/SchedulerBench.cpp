#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"

namespace brindlecot {
namespace {

// Reports the cost of one firing, among 100,000 repeating timers with periods like those of the blocks.
void TimerAmong100000(benchmark::State& state) {
    Engine engine;
    double fired = 0;
    for (int i = 0; i < 100'000; ++i) {
        const float period = engine.GetRandom().Range(1.0f, 1.5f);
        auto& owner = engine.GetScenes().GetPersistentScene().CreateWith<Component>("Ticker");
        owner.StartRepeatingTimer("Tick", period, period, [&fired] { ++fired; });
    }
    for (auto _ : state) engine.RunFrame();
    state.counters["per_firing"] = {fired, benchmark::Counter::kIsRate | benchmark::Counter::kInvert};
}
BENCHMARK(TimerAmong100000)->Iterations(1200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brindlecot
