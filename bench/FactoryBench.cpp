/*
 * Measures whole saved factories and rings of cables or pipes in a running game. The benchmarks
 * describe their blocks as lists of pieces, which WorldOf repeats over a flat world at the origins
 * that OriginOf hands out; Factory adds directions and sand. The sandbox then starts that record,
 * and blocks are fed or charged through their interfaces, which needs the world to be running.
 * Readings of heap, allocations and frame stats are taken after the set-up, so that the counters
 * describe the timed loop alone.
 */
#include "Allocations.h"
#include "FrameTimes.h"
#include "HeapBytes.h"
#include "core/interfaces/IElectrical.h"
#include "core/interfaces/ItemExchange.h"
#include "support/Sandbox.h"

namespace brindlecot {

namespace {

// One block of a layout that is repeated: the offset counts from the origin of its copy, and the
// name is what the saved world stores.
struct Piece {
    Cell offset;
    const char* name;
};

/// Sand goes from a chest through a furnace into another chest; a generator feeds the furnace through a
/// cable.
constexpr Piece kLine[] = {{{0, 0}, "Oak Chest"},
                           {{1, 0}, "Basic Extracting Pipe"},
                           {{2, 0}, "Basic Item Pipe"},
                           {{3, 0}, "Elite Electric Furnace"},
                           {{4, 0}, "Basic Extracting Pipe"},
                           {{5, 0}, "Oak Chest"},
                           {{3, 1}, "Basic Cable"},
                           {{4, 1}, "Advanced Fuel Generator"}};
// These two repeat offsets from kLine and must move with it: the chest is where the glass is
// counted, the generator is where the coal goes in.
constexpr Cell kLastChest{5, 0};
constexpr Cell kGenerator{4, 1};

// Copies stand 7 columns and 3 rows apart, 80 to a row. Copy 85 starts at {35, 33}: 85 % 80 * 7 =
// 35 and 30 + 85 / 80 * 3 = 33. A line is 6 wide and 2 high, which leaves one empty column and one
// empty row, so neighbouring copies do not touch and join up.
Cell OriginOf(int number) {
    constexpr int kPerRow = 80;
    return {number % kPerRow * 7, 30 + number / kPerRow * 3};
}

// Pieces must fit within the 7 by 3 cells of a copy, or they would overwrite or touch those of the
// next one.
SavedList WorldOf(int copies, std::span<const Piece> pieces) {
    SavedList world = Sandbox::FlatWorld();
    for (int copy = 0; copy < copies; ++copy) {
        for (const Piece& piece : pieces)
            world.savableBlocks.baseBlockDictionary[kMainLayer].Set(OriginOf(copy) + piece.offset,
                                                                    piece.name);
    }
    return world;
}

SavedList Factory(int lines) {
    SavedList world = WorldOf(lines, kLine);
    SavableBlocks& blocks = world.savableBlocks;
    for (int line = 0; line < lines; ++line) {
        const Cell origin = OriginOf(line);
        // The extracting pipes of kLine, both turned to carry towards the last chest.
        for (int x : {1, 4})
            blocks.rotatableBlockDictionary[kMainLayer].Set(origin + Cell{x, 0}, FacingDirect::RIGHT);
        // The first piece of kLine has offset {0, 0}, so the origin itself is the cell of the
        // source chest.
        blocks.containerDictionary[kMainLayer].FindOrAdd(origin).items = {
            ToSavedStack(Sandbox::Units("Sand", 99))};
    }
    return world;
}

// The benchmark's argument counts blocks, and a line has 8 of them: 10'000 blocks make 1'250
// lines. The arguments in use divide evenly, so the argument can also serve as the divisor for
// bytes per block.
int CountLines(const benchmark::State& state) {
    return static_cast<int>(state.range() / std::ssize(kLine));
}

void Feed(Cell cell, std::string_view itemName) {
    std::ignore = Sandbox::BlockAt<IItemInput>(cell).AddItem(Sandbox::Item(itemName), FacingDirect::NULL_, 0);
}

// Coal goes into the live generators rather than into the saved record, hence after StartWorld.
// The ten seconds let the lines get going before anything is measured.
void StartFactory(Sandbox& sandbox, int lines) {
    sandbox.StartWorld(Factory(lines));
    for (int line = 0; line < lines; ++line) Feed(OriginOf(line) + kGenerator, "Coal");
    sandbox.Run(10s);
}

void FrameOfABusyFactory(benchmark::State& state) {
    Sandbox sandbox;
    sandbox.StartFlatWorld();
    // Read once the flat world is up, so that the game's own memory is not charged to the
    // factory's blocks.
    const double heapBefore = HeapBytes();
    StartFactory(sandbox, CountLines(state));
    // Discards the frames of the start, which would otherwise dominate the slow frames reported
    // below.
    sandbox.driver->TakeStats();
    for (auto _ : state) sandbox.driver->RunFrames(1);

    ReportSlowFrames(state, *sandbox.driver);
    state.counters["bytes_per_block"] = (HeapBytes() - heapBefore) / static_cast<double>(state.range());
    state.counters["rss_mib"] = ResidentMebibytes();
    for (int line = 0; line < CountLines(state); ++line)
        state.counters["glass_made"] +=
            Sandbox::CountIn(Sandbox::BlockAt<IIntemOutput>(OriginOf(line) + kLastChest).GetItems(), "Glass");
}
// The sizes between show where the state of the busy blocks outgrows the processor's cache.
BENCHMARK(FrameOfABusyFactory)
    ->Arg(10'000)
    ->Arg(20'000)
    ->Arg(40'000)
    ->Arg(100'000)
    ->Iterations(1'200)
    ->Unit(benchmark::kMillisecond);

// From the launch of the app until the blocks of the saved factory are set up and announced.
void LoadAFactory(benchmark::State& state) {
    Sandbox sandbox;
    StartFactory(sandbox, CountLines(state));
    sandbox.driver->Save();
    // The first driver goes before the loop, so that its teardown is not timed with the load.
    sandbox.driver.reset();
    for (auto _ : state) {
        sandbox.Restart();
        sandbox.driver->Play(Sandbox::kWorldName);
        sandbox.Settle();
    }
}
BENCHMARK(LoadAFactory)->Arg(100'000)->Iterations(1)->Unit(benchmark::kMillisecond);

void DrawnFrameOfABase(benchmark::State& state) {
    Sandbox sandbox;
    sandbox.config.drawEveryFrame = true;
    // 240 lines fill three rows, at heights 30, 33 and 36; the player is put at the height of the
    // middle one.
    SavedList world = Factory(240);
    world.playerSave.playerPosition = {19, 33};
    sandbox.StartWorld(world);
    sandbox.Run(1s);
    sandbox.driver->TakeStats();
    const std::size_t allocationsBefore = CountAllocations();
    for (auto _ : state) sandbox.driver->RunFrames(1);
    // Read straight after the loop, before the reporting below can add allocations of its own.
    state.counters["allocations_per_frame"] = AllocationsPerIteration(allocationsBefore);
    ReportSlowFrames(state, *sandbox.driver);
    state.counters["rss_mib"] = ResidentMebibytes();
}
BENCHMARK(DrawnFrameOfABase)->Iterations(300)->UseRealTime()->Unit(benchmark::kMillisecond);

void EnterAndLeaveAFactory(benchmark::State& state) {
    Sandbox sandbox;
    StartFactory(sandbox, 100);
    const auto leaveAndEnter = [&] {
        for (const char* id : {"hud.pause", "pause.main_menu"}) sandbox.driver->Tap(id);
        sandbox.driver->Play(Sandbox::kWorldName);
        sandbox.Settle();
        // Drops the frame records of this round, so that they do not run on into the next.
        sandbox.driver->TakeStats();
    };
    // What is loaded once and then kept should be in place after these rounds, so that it does not
    // pass for growth.
    for (int warmUp = 0; warmUp < 10; ++warmUp) leaveAndEnter();
    const double heapBefore = HeapBytes();
    for (auto _ : state) leaveAndEnter();
    state.counters["heap_growth_kib"] = (HeapBytes() - heapBefore) / 1024;
}
// Two lengths, to show whether what the visits leave behind keeps growing.
BENCHMARK(EnterAndLeaveAFactory)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(EnterAndLeaveAFactory)->Iterations(100)->Unit(benchmark::kMillisecond);

/// Squares of four, in which energy or items go round for ever once they have been charged.
void Circulate(benchmark::State& state, const char* name, double secondsPerTick,
               const std::function<void(Cell)>& charge) {
    constexpr int kSquares = 2'500;
    const std::array square{Piece{{0, 0}, name}, Piece{{1, 0}, name}, Piece{{0, 1}, name},
                            Piece{{1, 1}, name}};
    Sandbox sandbox;
    sandbox.StartWorld(WorldOf(kSquares, square));
    // An empty charge ends the loop at once and leaves the squares idle.
    for (int copy = 0; charge && copy < kSquares; ++copy) {
        for (const Piece& piece : square) charge(OriginOf(copy) + piece.offset);
    }
    sandbox.Run(10s);
    const std::size_t allocationsBefore = CountAllocations();
    for (auto _ : state) sandbox.Run(1s);

    // Each iteration plays one second, in which a piece ticks 1 / secondsPerTick times. For
    // cables, 20 iterations * 2'500 squares * 4 pieces / 1.25 gives 160'000 ticks. The inverted
    // rate below turns that into the time spent per tick.
    const double ticks =
        static_cast<double>(state.iterations()) * kSquares * std::ssize(square) / secondsPerTick;
    // The HUD makes a few in any world: compare with the stopped pipes.
    state.counters["allocations"] = static_cast<double>(CountAllocations() - allocationsBefore);
    state.counters["per_tick"] =
        benchmark::Counter(ticks, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(Circulate, cables, "Basic Cable", 1.25,
                  [](Cell cell) { std::ignore = Sandbox::BlockAt<IElectrical>(cell).AddEnergy(190); })
    ->Iterations(20)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Circulate, pipes, "Basic Item Pipe", 0.75,
                  [](Cell cell) {
                      for (int unit = 0; unit < 20; ++unit) Feed(cell, "Sand");
                  })
    ->Iterations(20)
    ->Unit(benchmark::kMicrosecond);
// The same pipes with an empty charge: the baseline to set against the pipes that carry sand.
BENCHMARK_CAPTURE(Circulate, stopped, "Basic Item Pipe", 0.75, {})
    ->Iterations(20)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace brindlecot
