#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "engine/Engine.h"
#include "engine/graphics/Atlas.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "environment/LightController.h"
#include "environment/Sky.h"

namespace brindlecot {
namespace {

SceneObject& CreateObject(Vec2 position = {}) {
    return GetEngine().GetScenes().GetPersistentScene().CreateObject("Object", position);
}

// The sky, and ground over the lower half of the screen. The argument is the number of tiles in the world.
void DrawAFrame(benchmark::State& state) {
    constexpr int kRows = 25;
    Engine engine({.drawEveryFrame = true});
    CreateObject().AddComponent<Camera>().SetOrthographicSize(7);
    CreateObject().AddComponent<Sky>();
    const int tiles = static_cast<int>(state.range());
    for (int i = 0; i < tiles; ++i) {
        const Cell cell{i / kRows - tiles / kRows / 2, -(i % kRows)};
        CreateObject(cell.Centre()).AddComponent<SpriteRenderer>(Atlas::Get("stone")).ShadeAsTile();
    }
    engine.RunFrame();
    const std::size_t allocationsBefore = CountAllocations();
    for (auto _ : state) engine.RunFrame();
    // A software renderer's own allocations on this thread count too: it compiles shaders now and then.
    state.counters["allocations_per_frame"] = AllocationsPerIteration(allocationsBefore);
    state.counters["renderer_bytes"] = sizeof(SpriteRenderer);
}
BENCHMARK(DrawAFrame)->Arg(0)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Storeys with gaps, walls and torches, under the noon sun. The lit area reaches a column past the blocks on
// either side, 25 rows below them and two above, which makes these 256 by 256 cells.
void Relight256By256(benchmark::State& state) {
    constexpr int kColumns = 254;
    constexpr int kRows = 229;
    constexpr int kStorey = 6;
    constexpr int kRoom = 16;
    Engine engine;
    auto& light = CreateObject().AddComponent<LightController>();
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kColumns; ++x) {
            const Site site{{x, y}};
            if ((y % kStorey == 0) != (x % kRoom == 0)) light.AddBlock(site, 0, false);
            if (y % kStorey == 2 && x % (2 * kRoom) == kStorey) light.AddLightSource(site, 1, 1, false);
        }
    }
    light.UpdateRawLightLevel(1);
    for (auto _ : state) light.UpdateLight();
}
BENCHMARK(Relight256By256)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brindlecot
