#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "driver/Driver.h"

namespace brindlecot {

/// Runs frames one at a time and keeps the time of the slowest, which a mean would hide.
class WorstFrame {
public:
    void Run(Driver& driver) {
        const auto start = std::chrono::steady_clock::now();
        driver.RunFrames(1);
        worst = std::max<Milliseconds>(worst, std::chrono::steady_clock::now() - start);
    }

    void Report(benchmark::State& state) const { state.counters["worst_frame_ms"] = worst.count(); }

private:
    using Milliseconds = std::chrono::duration<double, std::milli>;
    Milliseconds worst{};
};

}  // namespace brindlecot
