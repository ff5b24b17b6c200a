/*
 * Times loading, stepping and ray casting among 100,000 solid box colliders. Each benchmark owns
 * an engine, which must exist before CreateSolid or LayGround runs, because both reach it through
 * GetEngine.
 */
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneManager.h"

namespace brindlecot {
namespace {

constexpr int kColumns = 1000;
constexpr int kRows = 100;

SceneObject& CreateSolid(Vec2 position, Shape shape) {
    SceneObject& object = GetEngine().GetScenes().GetPersistentScene().CreateObject("Solid", position);
    object.AddComponent<Collider>(std::move(shape));
    return object;
}

// Fills 1000 columns by 100 rows, from y = 0 down to y = -99. The step at the end lets the physics
// take in the new colliders, so that this cost falls here and not in the first measured frame or
// ray.
void LayGround() {
    for (int y = 0; y > -kRows; --y) {
        for (int x = 0; x < kColumns; ++x) CreateSolid(Cell{x, y}.Centre(), Shape::Box());
    }
    GetEngine().GetPhysics().Step();
}

void Load100000Colliders(benchmark::State& state) {
    Engine engine;
    for (auto _ : state) LayGround();
    state.counters["collider_bytes"] = sizeof(Collider);
}
BENCHMARK(Load100000Colliders)->Iterations(1)->Unit(benchmark::kMillisecond);

// One body walks; the argument is the number of others that lie asleep.
void FrameAmong100000Colliders(benchmark::State& state) {
    Engine engine;
    LayGround();
    // The sleepers line up from the right end: 500 of them take columns 999 down to 500, away from
    // the walker, which starts at x = 0.
    for (int i = 0; i < state.range(); ++i) {
        CreateSolid(Cell{kColumns - 1 - i, 1}.Centre(), Shape::Box({0.4f, 0.4f})).AddComponent<RigidBody>();
    }
    auto& walker = CreateSolid({0, 2}, Shape::Box({0.6f, 2})).AddComponent<RigidBody>();
    // Time for the bodies to land and fall asleep before the measurement.
    for (int i = 0; i < 120; ++i) engine.RunFrame();
    for (auto _ : state) {
        // Renewed every frame so that the walker does not slow down and sleep; its vertical speed
        // is kept, so gravity still acts.
        walker.SetVelocity({5, walker.GetVelocity().y});
        engine.RunFrame();
    }
}
BENCHMARK(FrameAmong100000Colliders)->Arg(0)->Arg(500)->Iterations(3000)->Unit(benchmark::kMicrosecond);

void RayAmong100000Colliders(benchmark::State& state) {
    Engine engine;
    LayGround();
    for (auto _ : state) benchmark::DoNotOptimize(engine.GetPhysics().Raycast({500, 2}, {0, -1}, 2));
}
BENCHMARK(RayAmong100000Colliders);

}  // namespace
}  // namespace brindlecot
